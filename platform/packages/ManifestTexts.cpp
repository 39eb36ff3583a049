#include "Manifests.h"

#include <QStringList>

#include <algorithm>

namespace platform::Manifests {

bool pointsIntoResources(const QString& text)
{
    // "ms-resource:AppName", "ms-resource://Package/Resources/AppName", "@AppResLib.dll,-100".
    const QString t = text.trimmed();
    if (t.startsWith(QLatin1String("ms-resource:"), Qt::CaseInsensitive))
        return true;
    const qsizetype comma = t.lastIndexOf(QLatin1Char(','));
    if (!t.startsWith(QLatin1Char('@')) || comma < 2)
        return false;
    QStringView id = QStringView(t).mid(comma + 1);
    if (id.startsWith(u'-'))
        id = id.mid(1);
    return !id.isEmpty() && std::all_of(id.begin(), id.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

QString displayNameOrPackageName(const QString& text, const QString& packageName)
{
    return pointsIntoResources(text) ? packageName : text;
}

std::optional<PackageVersion> parseVersion(const QString& text, int minimumParts)
{
    const QStringList parts = text.trimmed().split(QLatin1Char('.'));
    if (parts.size() < minimumParts || parts.size() > 4)
        return std::nullopt;
    quint16 numbers[4] = {};
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QString& part = parts[i];
        if (part.isEmpty() || part.size() > 5 ||
            !std::all_of(part.begin(), part.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
            return std::nullopt;
        const uint value = part.toUInt();
        if (value > 65535)
            return std::nullopt;
        numbers[i] = quint16(value);
    }
    return PackageVersion{numbers[0], numbers[1], numbers[2], numbers[3]};
}

} // namespace platform::Manifests
