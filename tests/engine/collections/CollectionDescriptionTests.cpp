// The collection's description "AppsInfo.txt": its written form, and what reading accepts and refuses.
#include "CollectionFixture.h"

#include <QJsonDocument>
#include <QJsonObject>

using namespace Karvello;
using namespace testing_support;

namespace {

// Each test gets a fresh fixture and so its own directory; only the calls within one test share
// the file.
class CollectionDescriptionTest : public ::testing::Test {
protected:
    // Always writes to the same path, so a second call in a test puts new content where the first
    // one's was. The refusal test relies on this to try many contents in a row.
    platform::StorageFile file(const QByteArray& content) const
    {
        dir.write("AppsInfo.txt", content);
        return platform::StorageFile::fromPath(dir.qpath("AppsInfo.txt"));
    }

    TempDir dir;
};

} // namespace

TEST_F(CollectionDescriptionTest, WritesThePropertiesInOrderWithNullsAndReadsThemBack)
{
    AppsBackupCollection collection;
    collection.setName(QStringLiteral("Daily: set"));
    collection.setDeviceName(QStringLiteral("Phone"));
    collection.setDateTimeUTC(DateTimeUtc::fromIsoString(u"2017-05-03T14:22:09.5612345Z"));
    collection.setZipFileSize(99);
    MinAppBackupInfo member;
    member.FamilyName = notesFamily;
    member.DisplayName = QStringLiteral("Orvane Notes");
    // The four bytes are 0x89 and the letters PNG. Base64 turns the first three into "iVBO" and
    // the last into "Rw==", which gives the text expected in the written file below.
    member.Logo = QByteArray("\x89PNG", 4);
    member.ZipFileSize = 7;
    // The second member is left as constructed, so its logo is null. It has to be written as JSON
    // null and come back null, not as an empty array.
    collection.Apps = {member, MinAppBackupInfo()};
    // The file already holds text that is no JSON, so anything Save left of it would make the
    // parse and the Load below fail.
    const platform::StorageFile out = file("old text that is longer than nothing");
    collection.Save(out);

    const QByteArray written = dir.read("AppsInfo.txt");
    EXPECT_EQ(namesIn(dir.path()), std::set<std::string>{"AppsInfo.txt"});
    const QString text = QString::fromUtf8(written);
    QStringList order;
    // The quotes are part of the search, so "Name" cannot match inside "DeviceName" or "FullName".
    // Only the first occurrence counts, which takes the member keys from the first application. A
    // missing key gives -1 and breaks the order anywhere but in front.
    for (const char* key : {"\"Name\"", "\"DeviceModel\"", "\"DeviceName\"", "\"DateTimeUTC\"", "\"Apps\"",
                            "\"FullName\"", "\"DisplayName\"", "\"FamilyName\"", "\"Logo\""})
        order << QString::number(text.indexOf(QLatin1String(key)));
    QStringList sorted = order;
    // The positions are held as text, and as text "100" would sort before "20", so they are
    // compared as numbers.
    std::sort(sorted.begin(), sorted.end(), [](const QString& x, const QString& y) { return x.toInt() < y.toInt(); });
    EXPECT_EQ(order, sorted) << text.toStdString();
    // Both sizes were set above, 99 on the collection and 7 on the member, and neither may reach
    // the file. That is why the member read back has no size.
    EXPECT_FALSE(text.contains(QStringLiteral("ZipFileSize")));

    const QJsonObject json = QJsonDocument::fromJson(written).object();
    EXPECT_TRUE(json.value(QStringLiteral("DeviceModel")).isNull());
    EXPECT_EQ(json.value(QStringLiteral("DateTimeUTC")).toString(), QStringLiteral("2017-05-03T14:22:09.5612345Z"));
    EXPECT_EQ(json.value(QStringLiteral("Apps"))[0][QStringLiteral("Logo")].toString(), QStringLiteral("iVBORw=="));
    EXPECT_TRUE(json.value(QStringLiteral("Apps"))[1][QStringLiteral("Logo")].isNull());

    const AppsBackupCollectionPtr read = AppsBackupCollection::Load(out);
    EXPECT_EQ(read->Name(), collection.Name());
    EXPECT_TRUE(read->DeviceModel().isNull());
    EXPECT_EQ(read->DateTimeUTC(), collection.DateTimeUTC());
    ASSERT_EQ(read->Apps.size(), 2u);
    EXPECT_EQ(read->Apps[0].Logo, member.Logo);
    EXPECT_EQ(read->Apps[0].FamilyName, notesFamily);
    EXPECT_FALSE(read->Apps[0].ZipFileSize);
    EXPECT_TRUE(read->Apps[1].Logo.isNull());
}

TEST_F(CollectionDescriptionTest, ReadsByNameSkippingWhatItDoesNotKnow)
{
    // The text starts with a UTF-8 byte order mark and spells two keys in lower case. ZipFileSize
    // is ignored even though it is present, since it is no part of the description.
    const AppsBackupCollectionPtr read = AppsBackupCollection::Load(
        file("\xEF\xBB\xBF{\"name\": \"n\", \"Extra\": [1], \"ZipFileSize\": 5, \"Apps\": [{\"familyname\": \"f\", "
             "\"Size\": 3}]}"));
    EXPECT_EQ(read->Name(), QStringLiteral("n"));
    EXPECT_FALSE(read->DateTimeUTC());
    EXPECT_FALSE(read->ZipFileSize());
    ASSERT_EQ(read->Apps.size(), 1u);
    EXPECT_EQ(read->Apps[0].FamilyName, QStringLiteral("f"));
}

TEST_F(CollectionDescriptionTest, RefusesWhatIsNoDescriptionNamingTheFile)
{
    // The cases go from no complete JSON, over a wrong top-level value, to a single property of
    // the wrong type or with a text that cannot be converted.
    for (const char* content : {"", "{ \"Name\": ", "null", "[]", R"({"Apps": {}})", R"({"Apps": [3]})",
                                R"({"DateTimeUTC": "soon"})", R"({"Name": 3})", R"({"Apps": [{"Logo": "**"}]})"}) {
        SCOPED_TRACE(content);
        try {
            AppsBackupCollection::Load(file(content));
            // Records the failure without leaving the loop, so the remaining contents are still
            // tried.
            ADD_FAILURE() << "read without an error";
        } catch (const platform::Error& error) {
            EXPECT_EQ(error.kind(), platform::ErrorKind::Corrupt);
            EXPECT_EQ(error.path(), dir.qpath("AppsInfo.txt"));
        }
    }
}
