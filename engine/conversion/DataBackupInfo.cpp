// "metadata.json" of a Zelvrant backup set: one JSON object, read by property name (an exact match
// first, then one ignoring case), unknown properties skipped, null and missing ones left empty. A date
// with "Z" or an offset is that instant; one without either is universal time, as the sets are written.
#include "DataBackupInfo.h"

#include "engine/AppInfoCached.h"
#include "engine/JsonFields.h"
#include "engine/TextFiles.h"

#include "library/helpers/StorageHelperLookup.h"

namespace Karvello::ZelvrantConvert {

namespace {

using namespace JsonFields;

// Null and missing alike leave the field empty.
QString readField(const Json& object, const char* name)
{
    const Json* value = property(object, name);
    return value && !value->is_null() ? readText(object, name).value_or(QString()) : QString();
}

DataBackupInfo readApp(const Json& json)
{
    if (!json.is_object())
        throw Unreadable{QStringLiteral("an entry of Apps is not an object")};
    DataBackupInfo app;
    app.PackageId = readField(json, "PackageId");
    app.DisplayName = readField(json, "DisplayName");
    app.FamilyName = readField(json, "FamilyName");
    return app;
}

std::shared_ptr<DataBackupInfoCollection> readSet(const QByteArray& content)
{
    const Json json = parse(content);
    if (!json.is_object())
        throw Unreadable{QStringLiteral("it is not an object")};

    auto set = std::make_shared<DataBackupInfoCollection>();
    set->Name = readField(json, "Name");
    if (const Json* apps = property(json, "Apps"); apps && !apps->is_null()) {
        if (!apps->is_array())
            throw Unreadable{QStringLiteral("Apps is not a list")};
        for (const Json& app : *apps)
            set->Apps.push_back(readApp(app));
    }
    set->Subtitle = readField(json, "Subtitle");
    set->DeviceModel = readField(json, "DeviceModel");
    set->DeviceName = readField(json, "DeviceName");
    if (!readField(json, "CreationDate").isEmpty())
        set->CreationDate = readDate(json, "CreationDate");
    return set;
}

} // namespace

QString DataBackupInfo::GetAppFolderName(const QString& familyName)
{
    return AppInfoCached::GetAppBackupFolderName(familyName);
}

std::shared_ptr<DataBackupInfoCollection> DataBackupInfoCollection::Load(const platform::StorageFile& JsonFile)
{
    const QByteArray content = TextFiles::readAll(JsonFile);
    try {
        return readSet(content);
    } catch (const Unreadable& error) {
        throw platform::Error(platform::ErrorKind::Corrupt,
                              QStringLiteral("The backup set cannot be read: ") + error.why, JsonFile.path());
    }
}

void DataBackupInfoCollection::Save(const platform::StorageFile& file) const
{
    Json apps = Json::array();
    for (const DataBackupInfo& app : Apps) {
        Json entry;
        entry["PackageId"] = text(app.PackageId);
        entry["DisplayName"] = text(app.DisplayName);
        entry["FamilyName"] = text(app.FamilyName);
        apps.push_back(std::move(entry));
    }
    Json json;
    json["Name"] = text(Name);
    json["Apps"] = std::move(apps);
    json["Subtitle"] = text(Subtitle);
    json["DeviceModel"] = text(DeviceModel);
    json["DeviceName"] = text(DeviceName);
    json["CreationDate"] = date(CreationDate);

    const std::optional<platform::StorageFolder> folder = file.parent();
    if (!folder)
        throw platform::Error(platform::ErrorKind::WrongType, QStringLiteral("The file has no folder"), file.path());
    TextFiles::writeAll(*folder, file.name(), dump(json));
}

std::optional<quint64> DataBackupInfoCollection::RefreshZipFileSize(const platform::StorageFile& zipFile)
{
    ZipFileSize = zipFile.size();
    return ZipFileSize;
}

std::optional<quint64> DataBackupInfoCollection::RefreshZipFileSize(const platform::StorageFolder& zipParentFolder)
{
    const std::optional<platform::StorageFile> zipFile =
        OrvHelper::StorageHelper::TryGetFileAsync(zipParentFolder, data_zipFileName);
    if (!zipFile)
        return std::nullopt;
    return RefreshZipFileSize(*zipFile);
}

} // namespace Karvello::ZelvrantConvert
