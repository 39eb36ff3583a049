// A set's "metadata.json" read and written, and the set found in its folder.
#include "ConversionFixture.h"

#include <QJsonArray>

using namespace Karvello;
using namespace Karvello::ZelvrantConvert;
using namespace testing_support;

namespace {

// Reads the file directly, without the task and progress of Helper::GetDataBackupInfoCollection;
// an error of the reader reaches the test as an exception.
std::shared_ptr<DataBackupInfoCollection> load(const TempDir& dir)
{
    return DataBackupInfoCollection::Load(platform::StorageFile::fromPath(dir.qpath("metadata.json")));
}

} // namespace

TEST_F(ConversionTest, MetadataReadsByNameAndSkipsWhatItDoesNotKnow)
{
    // The tool's own properties that the set does not keep, a missing subtitle, names in another case.
    sets.write("metadata.json", R"({"name": "Full backup", "Version": 3, "Apps": [
        {"PackageId": "p1", "DisplayName": "Кладовка", "FamilyName": "ZelenyLes.Kladovka_k44p76z85jq16", "Size": 9},
        {"DisplayName": null, "FamilyName": "{6F1C2B3A-9D4E-4F70-8A1B-2C3D4E5F6071}"}],
        "DeviceModel": "Kestrel 650", "DeviceName": "Marta's phone", "CreationDate": "2019-03-14T18:42:07.5612345Z"})");
    const auto set = load(sets);
    ASSERT_TRUE(set);
    // Written as "name" in the file: property names match whatever their case.
    EXPECT_EQ(set->Name, "Full backup");
    EXPECT_TRUE(set->Subtitle.isEmpty());
    EXPECT_EQ(set->DeviceName, "Marta's phone");
    ASSERT_TRUE(set->CreationDate);
    EXPECT_EQ(set->CreationDate->toIsoString(), "2019-03-14T18:42:07.5612345Z");
    ASSERT_EQ(set->Apps.size(), 2u);
    EXPECT_EQ(set->Apps[0].DisplayName, "Кладовка");
    EXPECT_EQ(set->Apps[0].FolderName(), "ZelenyLes.Kladovka_k44p76z85jq16");
    // A missing property and one that is null both read as an empty string, and the application
    // stays in the list.
    EXPECT_TRUE(set->Apps[1].PackageId.isEmpty());
    EXPECT_TRUE(set->Apps[1].DisplayName.isEmpty());
    // The folder is named as the set lists it, with braces and upper case.
    EXPECT_EQ(set->Apps[1].FolderName(), weatherGuid);
    // The size belongs to the archive, not to the metadata, so loading alone leaves it unset.
    EXPECT_FALSE(set->ZipFileSize);
}

TEST_F(ConversionTest, MetadataDatesAreInstants)
{
    // An offset is taken off to reach universal time: 19:42:07.5 at +01:00 is 18:42:07.5Z, and
    // 00:12:07 on the 15th at +05:30 is 18:42:07Z on the 14th. The fraction is written without
    // padding zeros. The fixture's local time is +05:30, so a date without offset misread as local
    // would give 13:12:07Z.
    const std::pair<const char*, const char*> cases[] = {
        {"2019-03-14T18:42:07.5612345Z", "2019-03-14T18:42:07.5612345Z"},
        {"2019-03-14T19:42:07.5+01:00", "2019-03-14T18:42:07.5Z"},
        {"2019-03-15T00:12:07+05:30", "2019-03-14T18:42:07Z"},
        // Without an offset: universal time, as the sets are written.
        {"2019-03-14T18:42:07", "2019-03-14T18:42:07Z"},
    };
    for (const auto& [written, instant] : cases) {
        SCOPED_TRACE(written);
        writeMetadata({setNotes}, QString::fromLatin1(written));
        const auto set = load(sets);
        ASSERT_TRUE(set->CreationDate);
        EXPECT_EQ(set->CreationDate->toIsoString(), instant);
    }
}

TEST_F(ConversionTest, MetadataThatIsNoSetFailsNamingTheFile)
{
    // In turn: no JSON, a JSON document that is no object, Apps that is no list, an application
    // that is no object, a name that is no string, and a date in another format. Each spoils one
    // thing.
    for (const char* text : {"not json", "[1, 2]", R"({"Apps": {"a": 1}})", R"({"Apps": [3]})", R"({"Name": 5})",
                             R"({"CreationDate": "14.03.2019"})"}) {
        SCOPED_TRACE(text);
        sets.write("metadata.json", text);
        try {
            load(sets);
            ADD_FAILURE() << "read";
        } catch (const platform::Error& error) {
            // All of these count as a damaged file, and the path tells which one.
            EXPECT_EQ(error.kind(), platform::ErrorKind::Corrupt);
            EXPECT_EQ(error.path(), sets.qpath("metadata.json"));
        }
    }
}

TEST_F(ConversionTest, SavedMetadataHoldsTheSetsPropertiesInOrder)
{
    writeMetadata({setNotes, setWeather});
    auto set = load(sets);
    // Set only to show that it is not saved: the six keys below do not include it.
    set->ZipFileSize = 1234;
    set->Subtitle = QString();
    set->Save(platform::StorageFile::fromPath(sets.qpath("metadata.json")));

    const QJsonObject saved = readJson(sets.path() / "metadata.json");
    EXPECT_EQ(saved.keys(), (QStringList{"Apps", "CreationDate", "DeviceModel", "DeviceName", "Name", "Subtitle"}));
    // A null string is written as JSON null, not as "", and its key is kept.
    EXPECT_TRUE(saved["Subtitle"].isNull());
    EXPECT_EQ(saved["CreationDate"].toString(), setDate);
    const QJsonObject weather = saved["Apps"].toArray()[1].toObject();
    EXPECT_EQ(weather.keys(), (QStringList{"DisplayName", "FamilyName", "PackageId"}));
    EXPECT_EQ(weather["FamilyName"].toString(), weatherGuid);
    // Qt sorts the keys it reads: the order is checked on the text.
    const QByteArray text = sets.read("metadata.json");
    // The quotes are part of the search, so that "DisplayName" or "FamilyName" is not taken for
    // "Name".
    EXPECT_LT(text.indexOf("\"Name\""), text.indexOf("\"Apps\""));
    EXPECT_LT(text.indexOf("\"PackageId\""), text.indexOf("\"DisplayName\""));
    EXPECT_LT(text.indexOf("\"DeviceName\""), text.indexOf("\"CreationDate\""));
    EXPECT_LT(text.lastIndexOf("\"Subtitle\""), text.indexOf("\"DeviceModel\""));
}

TEST_F(ConversionTest, SetOfAFolderComesWithItsArchiveSize)
{
    writeMetadata({setNotes});
    // An empty function: a caller that wants no reports may pass one.
    Helper::Progress none;
    // No archive yet: the set still reads, without a size.
    auto set = wait(Helper::GetDataBackupInfoCollection(setFolder(), {}, none));
    ASSERT_TRUE(set);
    EXPECT_FALSE(set->ZipFileSize);

    writeData({{notesFamily + "/LocalState/notes.txt", "my notes"}});
    set = wait(Helper::GetDataBackupInfoCollection(setFolder(), {}, progress.receiver()));
    ASSERT_TRUE(set);
    EXPECT_EQ(set->ZipFileSize, std::filesystem::file_size(sets.path() / "data.zip"));
    // Only the second call had a receiver. It announces the metadata but not the archive, whose
    // size is all that is asked for.
    EXPECT_EQ(progress.texts(), QStringList{"Opening 'metadata.json'…"});
}

TEST_F(ConversionTest, FolderWithoutMetadataGivesNoSet)
{
    writeData({{notesFamily + "/LocalState/notes.txt", "my notes"}});
    // A missing file gives a null pointer and a text for the user, while a damaged one makes Load
    // throw.
    EXPECT_FALSE(wait(Helper::GetDataBackupInfoCollection(setFolder(), {}, progress.receiver())));
    EXPECT_EQ(progress.texts(), (QStringList{"Opening 'metadata.json'…", "Cannot find the file 'metadata.json'."}));
}
