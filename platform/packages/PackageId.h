#pragma once

#include <QString>
#include <QtGlobal>

#include <compare>

namespace platform {

// The platform's values, so that stored numbers and comparisons keep their meaning.
enum class ProcessorArchitecture : quint32 {
    X86 = 0,
    Arm = 5,
    X64 = 9,
    Neutral = 11,
    Arm64 = 12,
    X86OnArm64 = 14,
    Unknown = 65535,
};

struct PackageVersion {
    quint16 major = 0;
    quint16 minor = 0;
    quint16 build = 0;
    quint16 revision = 0;

    friend auto operator<=>(const PackageVersion&, const PackageVersion&) = default;

    // "1.2.3.4".
    QString toString() const;
};

// Who a package is. Modern packages: family name "Name_PublisherId", full name
// "Name_Version_Architecture_ResourceId_PublisherId". Legacy phone packages: the name is the product id
// (a GUID, lower case, no braces), the family name is the name and the full name "Name_Version";
// publisher, publisher id and resource id are empty.
struct PackageId {
    QString name;
    QString publisher;
    QString publisherId;
    QString resourceId;
    PackageVersion version;
    ProcessorArchitecture architecture = ProcessorArchitecture::Neutral;
    QString familyName;
    QString fullName;
};

// The 13 characters that stand for a publisher in family and full names: the first 8 bytes of the
// SHA-256 of the publisher text in UTF-16LE, one zero bit appended, in base 32 ("0123456789abcdefghjkmnpqrstvwxyz").
QString publisherId(const QString& publisher);

// The architecture as full names write it: "x86", "arm", "x64", "neutral", "arm64", "x86a64".
QString architectureText(ProcessorArchitecture architecture);

} // namespace platform
