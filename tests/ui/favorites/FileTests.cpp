// The favourites file: the export of what the list shows, the import that adds to the favourites, and
// files and folders that do not serve, each leaving everything as it was.
#include "FavoritesFixture.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <memory>

namespace testing_support::ui {

namespace {
QByteArray readFile(const std::filesystem::path& path)
{
    QFile file(QString::fromStdString(path.string()));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const std::filesystem::path& path, const QByteArray& content)
{
    QFile file(QString::fromStdString(path.string()));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(content), content.size());
}

QStringList namesIn(const QByteArray& json)
{
    QStringList names;
    for (const QJsonValue& entry : QJsonDocument::fromJson(json).array())
        names << entry.toObject().value("DisplayName").toString();
    return names;
}

QString path(const std::filesystem::path& path)
{
    return QString::fromStdString(path.string());
}
} // namespace

class FavoritesFileTest : public FavoritesTest {
protected:
    // Clicks the command and waits until it has ended.
    void run(const char* command)
    {
        const int calls = filePickers.saveCalls + filePickers.openCalls;
        clickCommand(command);
        ASSERT_TRUE(waitFor([&] { return filePickers.saveCalls + filePickers.openCalls > calls && idle(); }));
    }
    // Clicks the command and answers the message of its failure; its text.
    QString failing(const char* command)
    {
        clickCommand(command);
        const QString message = answerDialog(0);
        EXPECT_TRUE(waitFor([&] { return idle(); }));
        return message;
    }
};

TEST_F(FavoritesFileTest, ExportWritesWhatTheListShowsAndImportAddsItBack)
{
    openFavorites();
    home.mkdir("out");
    const std::filesystem::path all = home.path() / "out" / "All.json";
    filePickers.saveAnswer = path(all);
    run("bExport");
    EXPECT_EQ(filePickers.suggestedFileName, "Favorites Apps.json");
    const QByteArray written = readFile(all);
    EXPECT_EQ(namesIn(written), QStringList({"7 Seas", "Gone", "Notes Pro", "Tarnwick Weather"}));
    const QJsonObject notes = QJsonDocument::fromJson(written).array().at(2).toObject();
    EXPECT_EQ(notes.value("FamilyName").toString(), notesFamily);
    EXPECT_EQ(QByteArray::fromBase64(notes.value("Logo").toString().toLatin1()), "\x89PNG not really");
    EXPECT_TRUE(QJsonDocument::fromJson(written).array().at(0).toObject().value("Logo").isNull());
    EXPECT_LT(written.indexOf("\"DisplayName\""), written.indexOf("\"FamilyName\""));
    EXPECT_LT(written.indexOf("\"FamilyName\""), written.indexOf("\"Logo\""));

    // With the view of those not installed, only they are written; a cancelled picker writes nothing.
    clickCommand("bNotInstalledOnly");
    ASSERT_TRUE(waitFor([&] { return idle() && favorites()->ShowNotInstalledOnly(); }));
    const std::filesystem::path missing = home.path() / "out" / "Missing.json";
    filePickers.saveAnswer = path(missing);
    run("bExport");
    EXPECT_EQ(namesIn(readFile(missing)), QStringList({"7 Seas", "Gone"}));
    filePickers.saveAnswer.reset();
    run("bExport");
    EXPECT_EQ(tree(home.path() / "out").size(), 2u);
    clickCommand("bNotInstalledOnly");
    ASSERT_TRUE(waitFor([&] { return idle() && !favorites()->ShowNotInstalledOnly(); }));

    // The import adds to what is stored: the favourites of the file come back, the others stay.
    storeFavorite("Orvane.Moss_19dac5m78p6ew", "Moss");
    unfavorite({"Orvane.Gone_19dac5m78p6ew", "Orvane.Seas_19dac5m78p6ew"});
    ASSERT_EQ(stored().size(), 3);
    filePickers.openAnswer = path(all);
    run("bImport");
    EXPECT_EQ(filePickers.fileTypeFilter, QStringList({".json"}));
    EXPECT_EQ(stored(), QStringList({"6f1c2b3a-9d4e-4f70-8a1b-2c3d4e5f6071=Tarnwick Weather",
                                     "Orvane.Gone_19dac5m78p6ew=Gone", "Orvane.Moss_19dac5m78p6ew=Moss",
                                     notesFamily + "=Notes Pro", "Orvane.Seas_19dac5m78p6ew=7 Seas"}));
    EXPECT_EQ(shownRows(), QStringList({"[#]", "7 Seas (not installed)", "[G]", "Gone (not installed)", "[M]",
                                        "Moss (not installed)", "[N]", "Notes Pro", "[T]", "Tarnwick Weather"}));

    // A cancelled open picker imports nothing.
    filePickers.openAnswer.reset();
    run("bImport");
    EXPECT_EQ(stored().size(), 5);
    EXPECT_FALSE(favorites()->IsImporting());
    EXPECT_FALSE(favorites()->IsRefreshing());
}

TEST_F(FavoritesFileTest, TheImportHoldsIsRefreshingUntilItsRefreshHasShownTheList)
{
    openFavorites();
    const std::filesystem::path file = home.path() / "New.json";
    writeFile(file, R"([{"DisplayName": "Moss", "FamilyName": "Orvane.Moss_19dac5m78p6ew", "Logo": null}])");
    filePickers.openAnswer = path(file);

    // Each change of either flag, as "importing refreshing count". Whether the import's refresh ends
    // before the import does or after it is up to the worker; either way the flags are never both down
    // before the list shows the imported favourite.
    FavoritesPageViewModel* vm = favorites();
    QStringList changes;
    const auto note = [&] {
        changes << QStringLiteral("%1 %2 %3").arg(vm->IsImporting()).arg(vm->IsRefreshing()).arg(vm->AppsCount());
    };
    QObject::connect(vm, &FavoritesPageViewModel::IsImportingChanged, vm, note);
    QObject::connect(vm, &FavoritesPageViewModel::IsRefreshingChanged, vm, note);
    clickCommand("bImport");
    ASSERT_TRUE(waitFor([&] { return idle() && vm->AppsCount() == 5; }));
    // The import raises the flag before the list changes.
    EXPECT_TRUE(changes.contains("1 1 4")) << changes.join(", ").toStdString();
    for (qsizetype i = 0; i + 1 < changes.size(); ++i)
        EXPECT_FALSE(changes[i].startsWith("0 0")) << changes.join(", ").toStdString();
    ASSERT_FALSE(changes.isEmpty());
    EXPECT_EQ(changes.last(), "0 0 5") << changes.join(", ").toStdString();
}

TEST_F(FavoritesFileTest, AFileThatDoesNotServeChangesNothing)
{
    openFavorites();
    const QStringList before = stored();
    struct Case {
        const char* name;
        QByteArray content;
    };
    const Case cases[] = {
        {"not JSON", "{ this is not"},
        {"an object, not a list", R"({"DisplayName": "Moss", "FamilyName": "Orvane.Moss_x"})"},
        {"a null element", R"([{"DisplayName": "Moss", "FamilyName": "Orvane.Moss_x"}, null])"},
        {"bad Base64", R"([{"DisplayName": "Moss", "FamilyName": "Orvane.Moss_x", "Logo": "***"}])"},
        {"no family name", R"([{"DisplayName": "Moss"}])"},
    };
    const std::filesystem::path file = home.path() / "Bad.json";
    filePickers.openAnswer = path(file);
    for (const Case& c : cases) {
        writeFile(file, c.content);
        const QString message = failing("bImport");
        // In the person's words, with the file; why the file does not serve is the report's detail.
        EXPECT_TRUE(message.startsWith(localized("Error_Corrupt"))) << c.name << ": " << message.toStdString();
        EXPECT_TRUE(message.contains("Bad.json")) << c.name << ": " << message.toStdString();
        EXPECT_EQ(stored(), before) << c.name;
        EXPECT_EQ(favorites()->AppsCount(), 4) << c.name;
    }
    // The page still works.
    storeFavorite("Orvane.Moss_19dac5m78p6ew", "Moss");
    clickCommand("bRefresh");
    EXPECT_TRUE(waitFor([&] { return idle() && favorites()->AppsCount() == 5; }));
}

TEST_F(FavoritesFileTest, AFolderThatCannotBeWrittenOrHasGoneChangesNothing)
{
    openFavorites();
    const QStringList before = stored();
    const std::filesystem::path file = home.path() / "New.json";
    writeFile(file, R"([{"DisplayName": "Moss", "FamilyName": "Orvane.Moss_19dac5m78p6ew", "Logo": null}])");
    home.mkdir("locked");
    {
        // An export into a folder that takes no file, and an import into a backup folder that takes none.
        ReadOnlyFolder locked(home.path() / "locked");
        ReadOnlyFolder backupFolder(backups());
        if (!locked.holds() || !backupFolder.holds())
            GTEST_SKIP() << "this file system cannot make a folder read-only";
        filePickers.saveAnswer = path(home.path() / "locked" / "Fav.json");
        EXPECT_TRUE(failing("bExport").contains("Fav.json"));
        filePickers.openAnswer = path(file);
        const QString refused = failing("bImport");
        EXPECT_TRUE(refused.startsWith(localized("Error_AccessDenied"))) << refused.toStdString();
        EXPECT_EQ(stored(), before);
        EXPECT_EQ(favorites()->AppsCount(), 4);
    }
    EXPECT_TRUE(std::filesystem::is_empty(home.path() / "locked"));

    // The backup folder gone: the refresh says so, and the list stays.
    std::filesystem::rename(backups(), home.path() / "Moved");
    const QString refreshed = failing("bRefresh");
    EXPECT_TRUE(refreshed.startsWith(localized("Error_BackupFolderMissing"))) << refreshed.toStdString();
    EXPECT_TRUE(refreshed.contains(path(backups()))) << refreshed.toStdString();
    EXPECT_EQ(favorites()->AppsCount(), 4);
    EXPECT_TRUE(failing("bImport").startsWith(localized("Error_BackupFolderMissing")));
    std::filesystem::rename(home.path() / "Moved", backups());
    EXPECT_EQ(stored(), before);
    clickCommand("bRefresh");
    EXPECT_TRUE(waitFor([&] { return idle() && favorites()->AppsCount() == 4; }));
}

} // namespace testing_support::ui
