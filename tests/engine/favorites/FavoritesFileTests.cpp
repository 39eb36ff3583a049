// The favourites' export file, written safely and read back all or nothing.
#include "support/AppCacheFixture.h"
#include "support/Wait.h"

#include "StorageTestSupport.h"

#include "engine/favorites/Favorite.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace Karvello;

namespace testing_support {

namespace {

// A null QString or QByteArray stays distinct from text and bytes: the export test passes both to
// get JSON nulls.
FavoritePtr favorite(const QString& familyName, const QString& displayName, const QByteArray& logo)
{
    auto made = std::make_shared<Favorite>();
    made->setFamilyName(familyName);
    made->setDisplayName(displayName);
    made->setLogo(logo);
    return made;
}

class FavoritesFileTest : public AppCacheTest {
protected:
    // Each call overwrites the same favourites.json, so a StorageFile from an earlier call then
    // refers to the new content.
    platform::StorageFile file(const QByteArray& content)
    {
        exports.write("favourites.json", content);
        return platform::StorageFile::fromPath(exports.qpath("favourites.json"));
    }

    // The overlay was shown with the text and is down again.
    void expectOverlay(const QString& text) const
    {
        // Exactly one showing and one hiding, so a test that runs several operations must clear
        // busyCalls before each one it checks. ASSERT stops here before a missing entry is
        // indexed.
        ASSERT_EQ(recording.busyCalls.size(), 2u);
        EXPECT_TRUE(recording.busyCalls[0].busy);
        EXPECT_EQ(recording.busyCalls[0].text, text);
        EXPECT_FALSE(recording.busyCalls[0].cancellable);
        EXPECT_FALSE(recording.busyCalls[1].busy);
    }

    TempDir exports;
};

} // namespace

TEST_F(FavoritesFileTest, ExportWritesTheListAndImportingItBackChangesNothing)
{
    addFavorite("A_x", "A", "\x01\x02\xff");
    addFavorite("B_x", "B", "b");
    const platform::StorageFile target = file("an older export");
    // B_x goes in without name and logo although the database has both, so the file shows whether
    // the list or the table was exported.
    wait(Favorite::Export({favorite("A_x", "A", "\x01\x02\xff"), favorite("B_x", QString(), QByteArray())}, target));
    expectOverlay("Exporting...");

    // Read by another reader: an array of objects, their properties in the file's order.
    const QByteArray written = exports.read("favourites.json");
    const QJsonArray array = QJsonDocument::fromJson(written).array();
    ASSERT_EQ(array.size(), 2);
    // The bytes 01 02 ff are "AQL/" in Base64. They are not valid UTF-8, so a logo written as text
    // would not survive.
    EXPECT_EQ(array[0].toObject(), QJsonObject({{"DisplayName", "A"}, {"FamilyName", "A_x"}, {"Logo", "AQL/"}}));
    EXPECT_EQ(array[1].toObject(),
              QJsonObject({{"DisplayName", QJsonValue::Null}, {"FamilyName", "B_x"}, {"Logo", QJsonValue::Null}}));
    // A parsed QJsonObject does not keep the order of the file, so the positions are compared in
    // the raw bytes.
    EXPECT_LT(written.indexOf("DisplayName"), written.indexOf("FamilyName"));
    EXPECT_LT(written.indexOf("FamilyName"), written.indexOf("Logo"));
    EXPECT_TRUE(written.contains("\n  {"));

    // Exported again with the values the database holds; importing the first file would have wiped
    // B_x's name and logo.
    wait(Favorite::Export({favorite("A_x", "A", "\x01\x02\xff"), favorite("B_x", "B", "b")}, target));
    const QStringList before = favoriteRows();
    wait(Favorite::Import(target, false));
    EXPECT_EQ(favoriteRows(), before);
}

TEST_F(FavoritesFileTest, ImportReplacesByFamilyNameOrTakesThePlaceOfAll)
{
    // Covers what an import tolerates: an unknown property, a property name in another case, a
    // null logo, and a family name that comes twice. "Yw==" is the single byte "c".
    const QByteArray content = R"([
  {"DisplayName": "B first", "FamilyName": "B_x", "Logo": null, "IsInstalled": true},
  {"displayname": "C", "FamilyName": "C_x", "Logo": "Yw=="},
  {"DisplayName": "B later", "FamilyName": "B_x", "Logo": null}
])";
    addFavorite("A_x", "A", "a");
    addFavorite("B_x", "B", "b");
    addCacheRow("A_x", "A_x_1", "A", true);
    addCacheRow("C_x", "C_x_1", "C", false);

    // With false the rows are merged. A_x is not in the file and stays, C_x is added, and B_x is
    // replaced twice, so the later entry wins.
    wait(Favorite::Import(file(content), false));
    expectOverlay("Importing...");
    // A replaced row moves to the end of the table.
    EXPECT_EQ(favoriteRows(), QStringList({"A_x A a", "C_x C c", "B_x B later null"}));
    // The import refreshes the cache flags, taking C_x from 0 to 1. B_x has no cache row and gets
    // none.
    EXPECT_EQ(cacheRows(), QStringList({"A_x A_x_1 1", "C_x C_x_1 1"}));
    EXPECT_EQ(recording.reloads, 1);

    // With true the table is emptied first, so A_x disappears and its cache flag falls to 0.
    // Properties missing from the file are stored as null.
    wait(Favorite::Import(file(R"([{"FamilyName": "C_x"}])"), true));
    EXPECT_EQ(favoriteRows(), QStringList({"C_x null null"}));
    EXPECT_EQ(cacheRows(), QStringList({"A_x A_x_1 0", "C_x C_x_1 1"}));
}

TEST_F(FavoritesFileTest, AFileThatCannotBeImportedChangesNothing)
{
    // Many cases begin with a good C_x, so a partial import would be seen. A repeated family name
    // is an error here, where the file takes the place of all rows, but not when merging.
    const std::vector<std::pair<const char*, QByteArray>> cases{
        {"not JSON", "favourites"},
        {"cut short", R"([{"FamilyName": "C_x")"},
        {"an object", R"({"FamilyName": "C_x"})"},
        {"a null element", R"([{"FamilyName": "C_x"}, null])"},
        {"a number", R"([{"FamilyName": "C_x"}, 5])"},
        {"no family name", R"([{"FamilyName": "C_x"}, {"DisplayName": "D"}])"},
        {"a family name that is no text", R"([{"FamilyName": 5}])"},
        {"a display name that is no text", R"([{"FamilyName": "C_x", "DisplayName": ["C"]}])"},
        {"bad Base64", R"([{"FamilyName": "C_x", "Logo": "not base64!"}])"},
        {"a family name twice", R"([{"FamilyName": "C_x"}, {"FamilyName": "C_x"}])"},
        {"a row the database refuses", R"([{"FamilyName": "C_x"}, {"FamilyName": "Refused_x"}])"},
    };
    addFavorite("A_x", "A", "a");
    // The database's own refusal comes after the emptying and the first row.
    SQLite::Database(favoritesPath().toStdString(), SQLite::OPEN_READWRITE)
        .exec("create trigger refuse before insert on Favorite when new.FamilyName = 'Refused_x' "
              "begin select raise(abort, 'refused'); end");
    addCacheRow("A_x", "A_x_1", "A", true);
    for (const auto& [name, content] : cases) {
        SCOPED_TRACE(name);
        // The overlay check expects the two calls of this case alone.
        recording.busyCalls.clear();
        const platform::StorageFile bad = file(content);
        try {
            // Replacing all is the harder case: the old rows are deleted first, so A_x is still
            // there only if the deletion is undone too.
            wait(Favorite::Import(bad, true));
            FAIL() << "imported";
        } catch (const platform::Error& error) {
            EXPECT_EQ(error.path(), bad.path());
            EXPECT_TRUE(error.message().startsWith("The favourites cannot be imported: "))
                << error.text().toStdString();
        }
        EXPECT_EQ(favoriteRows(), QStringList({"A_x A a"}));
        EXPECT_EQ(cacheRows(), QStringList({"A_x A_x_1 1"}));
        expectOverlay("Importing...");
    }
}

TEST_F(FavoritesFileTest, AFailedExportLeavesTheOlderFileAsItWas)
{
    const platform::StorageFile target = file("an older export");
    // 4096 bytes become 5464 characters of Base64, far above the limit of 1024, so the export must
    // fail while writing.
    const QByteArray logo(4096, 'x');
    try {
        // Lives only inside the try block, so it is gone before the handler and the checks below
        // run.
        const storage_test::FileSizeLimit limit(1024);
        wait(Favorite::Export({favorite("A_x", "A", logo)}, target));
        FAIL() << "exported";
    } catch (const platform::Error& error) {
        EXPECT_EQ(error.path(), target.path());
    }
    EXPECT_EQ(exports.read("favourites.json"), "an older export");
    // No other name in the folder: a failed export leaves no partial or temporary file beside the
    // old one.
    EXPECT_EQ(storage_test::namesOnDisk(exports.path()), QStringList({"favourites.json"}));
    expectOverlay("Exporting...");
}

} // namespace testing_support
