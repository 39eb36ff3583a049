#include "PackageId.h"

#include <QCryptographicHash>

namespace platform {

QString PackageVersion::toString() const
{
    return QStringLiteral("%1.%2.%3.%4").arg(major).arg(minor).arg(build).arg(revision);
}

QString publisherId(const QString& publisher)
{
    QByteArray utf16le;
    utf16le.reserve(publisher.size() * 2);
    for (const QChar c : publisher) {
        utf16le.append(char(c.unicode() & 0xff));
        utf16le.append(char(c.unicode() >> 8));
    }
    const QByteArray digest = QCryptographicHash::hash(utf16le, QCryptographicHash::Sha256);
    quint64 bits = 0;
    for (int i = 0; i < 8; ++i)
        bits = (bits << 8) | quint8(digest[i]);

    // 65 bits in 13 groups of 5, most significant first; the 65th bit is the appended zero.
    static constexpr char alphabet[] = "0123456789abcdefghjkmnpqrstvwxyz";
    QString id;
    id.reserve(13);
    for (int group = 0; group < 13; ++group) {
        const int shift = 59 - 5 * group; // the group's lowest bit, counted from the right of the 64
        const quint64 value = shift >= 0 ? (bits >> shift) & 31 : (bits << 1) & 31;
        id.append(QLatin1Char(alphabet[value]));
    }
    return id;
}

QString architectureText(ProcessorArchitecture architecture)
{
    switch (architecture) {
    case ProcessorArchitecture::X86:
        return QStringLiteral("x86");
    case ProcessorArchitecture::Arm:
        return QStringLiteral("arm");
    case ProcessorArchitecture::X64:
        return QStringLiteral("x64");
    case ProcessorArchitecture::Neutral:
        return QStringLiteral("neutral");
    case ProcessorArchitecture::Arm64:
        return QStringLiteral("arm64");
    case ProcessorArchitecture::X86OnArm64:
        return QStringLiteral("x86a64");
    case ProcessorArchitecture::Unknown:
        break;
    }
    return QStringLiteral("unknown");
}

} // namespace platform
