// The collection's description "AppsInfo.txt": one JSON object with Name, DeviceModel, DeviceName,
// DateTimeUTC and Apps (each member's FullName, DisplayName, FamilyName and Logo in Base64), absent
// values as null. Reading goes by property name (exact first, then ignoring case, as the backup
// description is read) and skips what it does not know.
#include "AppsBackupCollection.h"

#include "engine/JsonFields.h"
#include "engine/TextFiles.h"

namespace Karvello {

namespace {

using namespace JsonFields;

// Builds one entry of Apps. The property names must stay the same as those readMember asks for, or
// a saved member comes back with empty fields.
Json memberJson(const MinAppBackupInfo& member)
{
    Json json;
    json["FullName"] = text(member.FullName);
    json["DisplayName"] = text(member.DisplayName);
    json["FamilyName"] = text(member.FamilyName);
    json["Logo"] = base64(member.Logo);
    return json;
}

// Reverses memberJson. Anything but an object is refused, while an object lacking some properties
// still gives a member with those fields empty.
MinAppBackupInfo readMember(const Json& json)
{
    if (!json.is_object())
        throw Unreadable{QStringLiteral("a member of Apps is not an object")};
    MinAppBackupInfo member;
    readTextInto(json, "FullName", [&](QString v) { member.FullName = std::move(v); });
    readTextInto(json, "DisplayName", [&](QString v) { member.DisplayName = std::move(v); });
    readTextInto(json, "FamilyName", [&](QString v) { member.FamilyName = std::move(v); });
    member.Logo = readBase64(json, "Logo").value_or(QByteArray());
    return member;
}

// Rebuilds a collection from the file's bytes or throws Unreadable with a short reason, which Load
// puts into its error message. One bad member fails the whole description, so no partly filled
// collection is returned.
AppsBackupCollectionPtr readCollection(const QByteArray& content)
{
    const Json json = parse(content);
    if (!json.is_object())
        throw Unreadable{QStringLiteral("it is not an object")};

    auto collection = std::make_shared<AppsBackupCollection>();
    readTextInto(json, "Name", [&](QString v) { collection->setName(std::move(v)); });
    readTextInto(json, "DeviceModel", [&](QString v) { collection->setDeviceModel(std::move(v)); });
    readTextInto(json, "DeviceName", [&](QString v) { collection->setDeviceName(std::move(v)); });
    collection->setDateTimeUTC(readDate(json, "DateTimeUTC"));
    // An absent or null Apps gives a collection without members; a value of another kind, such as
    // a text or a number, is refused.
    if (const Json* apps = property(json, "Apps"); apps && !apps->is_null()) {
        if (!apps->is_array())
            throw Unreadable{QStringLiteral("Apps is not a list")};
        for (const Json& member : *apps) {
            MinAppBackupInfo read = readMember(member);
            // Two members in one top folder would be one application restored from both.
            for (const MinAppBackupInfo& listed : std::as_const(collection->Apps)) {
                // CreatBackup drops repeated applications with this same SameFolder test, so the
                // two must stay in step for a run's own description to be readable again.
                if (MinAppBackupInfo::SameFolder(listed.FamilyName, read.FamilyName))
                    throw Unreadable{QStringLiteral("it lists the application \"%1\" twice").arg(read.FamilyName)};
            }
            collection->Apps.push_back(std::move(read));
        }
    }
    return collection;
}

} // namespace

void AppsBackupCollection::Save(const platform::StorageFile& file) const
{
    // The write below takes a folder and a file name rather than the file itself, so a file
    // without a parent is refused before anything is built.
    const std::optional<platform::StorageFolder> folder = file.parent();
    if (!folder)
        throw platform::Error(platform::ErrorKind::WrongType, QStringLiteral("The file has no folder"), file.path());
    Json json;
    json["Name"] = text(m_name);
    json["DeviceModel"] = text(m_deviceModel);
    json["DeviceName"] = text(m_deviceName);
    json["DateTimeUTC"] = date(m_dateTimeUTC);
    // Starting from an explicit array writes a collection without members as an empty list instead
    // of null.
    Json apps = Json::array();
    for (const MinAppBackupInfo& member : Apps)
        apps.push_back(memberJson(member));
    json["Apps"] = std::move(apps);
    TextFiles::writeAll(*folder, file.name(), dump(json));
}

// The file is read outside the try, so a failure to read it keeps its own error. Only Unreadable
// is turned into a Corrupt error carrying the path; the listing walk and the check before
// replacing an older collection catch platform::Error, and rely on this to get past a bad
// description.
AppsBackupCollectionPtr AppsBackupCollection::Load(const platform::StorageFile& JsonFile)
{
    const QByteArray content = TextFiles::readAll(JsonFile);
    try {
        return readCollection(content);
    } catch (const Unreadable& error) {
        throw platform::Error(platform::ErrorKind::Corrupt,
                              QStringLiteral("The collection description cannot be read: ") + error.why,
                              JsonFile.path());
    }
}

} // namespace Karvello
