// The backup description "AppInfo.txt": one JSON object, written indented with BackupInfo's own
// properties first and then those of the cached record, absent values as null, the date in ISO 8601
// with "Z". Reading goes by property name (an exact match first, then one ignoring case, as the
// descriptions' first writers read them), skips what it does not know, and fails with a clear error
// on a value of the wrong type.
#include "AppBackupInfo.h"

#include "JsonFields.h"

namespace Karvello {

namespace {

using namespace JsonFields;

[[noreturn]] void fail(const QString& why)
{
    throw platform::Error(platform::ErrorKind::Corrupt,
                          QStringLiteral("The backup description cannot be read: ") + why);
}

} // namespace

QString AppBackupInfo::JsonSerialize() const
{
    Json json;
    json["BackupName"] = text(m_backupName);
    json["DateTimeUTC"] = date(m_dateTimeUTC);
    json["DeviceModel"] = text(m_deviceModel);
    json["DeviceName"] = text(m_deviceName);
    json["DisplayName"] = text(DisplayName());
    json["FamilyName"] = text(FamilyName());
    json["FullName"] = text(FullName());
    json["IsLegacyApp"] = IsLegacyApp();
    return QString::fromUtf8(dump(json));
}

AppBackupInfoPtr AppBackupInfo::JsonDeserialize(const QString& jsonString,
                                                const std::optional<platform::Package>& installedPackage)
{
    QStringView content(jsonString);
    if (content.startsWith(QChar(0xFEFF)))
        content = content.mid(1);
    if (content.trimmed().isEmpty())
        return nullptr;

    try {
        const Json json = parse(content.toUtf8());
        if (json.is_null())
            return nullptr;
        if (!json.is_object())
            fail(QStringLiteral("it is not an object"));

        auto record = std::make_shared<AppBackupInfo>();
        readTextInto(json, "BackupName", [&](QString v) { record->setBackupName(std::move(v)); });
        record->setDateTimeUTC(readDate(json, "DateTimeUTC"));
        readTextInto(json, "DeviceModel", [&](QString v) { record->setDeviceModel(std::move(v)); });
        readTextInto(json, "DeviceName", [&](QString v) { record->setDeviceName(std::move(v)); });
        readTextInto(json, "DisplayName", [&](QString v) { record->setDisplayName(std::move(v)); });
        readTextInto(json, "FamilyName", [&](QString v) { record->setFamilyName(std::move(v)); });
        readTextInto(json, "FullName", [&](QString v) { record->setFullName(std::move(v)); });
        if (const Json* legacy = property(json, "IsLegacyApp")) {
            if (!legacy->is_boolean())
                fail(QStringLiteral("IsLegacyApp is not true or false"));
            record->setIsLegacyApp(legacy->get<bool>());
        }
        if (installedPackage)
            record->setInstalledPackage(installedPackage);
        return record;
    } catch (const Unreadable& error) {
        fail(error.why);
    }
}

} // namespace Karvello
