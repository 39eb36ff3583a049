// The backup description "AppInfo.txt": one JSON object, written indented with BackupInfo's own
// properties first and then those of the cached record, absent values as null, the date in ISO 8601
// with "Z". Reading goes by property name (an exact match first, then one ignoring case, as the
// descriptions' first writers read them), skips what it does not know, and fails with a clear error
// on a value of the wrong type.
#include "AppBackupInfo.h"

#include <nlohmann/json.hpp>

namespace Karvello {

namespace {

using Json = nlohmann::ordered_json;

Json text(const QString& value)
{
    return value.isNull() ? Json(nullptr) : Json(value.toStdString());
}

[[noreturn]] void fail(const QString& why)
{
    throw platform::Error(platform::ErrorKind::Corrupt,
                          QStringLiteral("The backup description cannot be read: ") + why);
}

const Json* property(const Json& object, const char* name)
{
    if (const auto exact = object.find(name); exact != object.end())
        return &*exact;
    const QString wanted = QString::fromLatin1(name);
    for (const auto& [key, value] : object.items()) {
        if (QString::fromStdString(key).compare(wanted, Qt::CaseInsensitive) == 0)
            return &value;
    }
    return nullptr;
}

// A string or null; none when the property is missing.
std::optional<QString> readText(const Json& object, const char* name)
{
    const Json* value = property(object, name);
    if (!value)
        return std::nullopt;
    if (value->is_null())
        return QString();
    if (!value->is_string())
        fail(QStringLiteral("%1 is not a text").arg(QLatin1String(name)));
    QString read = QString::fromStdString(value->get<std::string>());
    return read.isNull() ? QString(QLatin1String("")) : read;
}

template <typename Set> void readTextInto(const Json& object, const char* name, Set set)
{
    if (std::optional<QString> value = readText(object, name))
        set(std::move(*value));
}

} // namespace

QString AppBackupInfo::JsonSerialize() const
{
    Json json;
    json["BackupName"] = text(m_backupName);
    json["DateTimeUTC"] = m_dateTimeUTC ? Json(m_dateTimeUTC->toIsoString().toStdString()) : Json(nullptr);
    json["DeviceModel"] = text(m_deviceModel);
    json["DeviceName"] = text(m_deviceName);
    json["DisplayName"] = text(DisplayName());
    json["FamilyName"] = text(FamilyName());
    json["FullName"] = text(FullName());
    json["IsLegacyApp"] = IsLegacyApp();
    return QString::fromStdString(json.dump(2, ' ', false, Json::error_handler_t::replace));
}

AppBackupInfoPtr AppBackupInfo::JsonDeserialize(const QString& jsonString,
                                                const std::optional<platform::Package>& installedPackage)
{
    QStringView content(jsonString);
    if (content.startsWith(QChar(0xFEFF)))
        content = content.mid(1);
    if (content.trimmed().isEmpty())
        return nullptr;

    Json json;
    try {
        json = Json::parse(content.toUtf8().toStdString());
    } catch (const Json::exception& error) {
        fail(QString::fromUtf8(error.what()));
    }
    if (json.is_null())
        return nullptr;
    if (!json.is_object())
        fail(QStringLiteral("it is not an object"));

    auto record = std::make_shared<AppBackupInfo>();
    readTextInto(json, "BackupName", [&](QString v) { record->setBackupName(std::move(v)); });
    if (const std::optional<QString> date = readText(json, "DateTimeUTC"); date && !date->isNull()) {
        const std::optional<DateTimeUtc> read = DateTimeUtc::fromIsoString(*date);
        if (!read)
            fail(QStringLiteral("DateTimeUTC is not a date: ") + *date);
        record->setDateTimeUTC(read);
    }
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
}

} // namespace Karvello
