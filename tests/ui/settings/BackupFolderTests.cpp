// The backup folder on the settings section: chosen anew, a choice that cannot hold backups refused
// with the stored folder kept, and a stored folder that has become unusable pointed out.
#include "SettingsFixture.h"

#include "ui/Services/StatusBarService.h"
#include "ui/SettingsService.h"

#include "engine/Databases.h"
#include "library/culture/CultureHelper.h"
#include "platform/PhonePaths.h"

#include <QFile>

#include <SQLiteCpp/Database.h>

#include <functional>

#include <gtest/gtest.h>

namespace testing_support::ui {
namespace {

using OrvHelper::CultureHelper::getLocalizedString;

// Gives empty bytes for a file that cannot be opened, and so for a directory in the file's place.
QByteArray readAll(const std::filesystem::path& path)
{
    QFile file(QString::fromStdString(path.string()));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Opens the settings section before each test. Its two helpers look at different things,
// storedFolder() at the saved setting and problemShown() at the page, so a test can catch the two
// disagreeing.
class BackupFolderTest : public SettingsPageTest {
protected:
    void SetUp() override
    {
        SettingsPageTest::SetUp();
        openFrom(QStringLiteral("bSettings"));
        ASSERT_TRUE(showsSection(0));
    }

    QString storedFolder() const { return stored(QStringLiteral("BackupFolder")).toString(); }
    bool problemShown() { return findItem(window, QStringLiteral("tbBackupFolderProblem")) != nullptr; }
};

TEST_F(BackupFolderTest, AnotherFolderIsStoredShownAndGetsTheFavourites)
{
    home.mkdir("Other");
    // The lambda runs when the picker is asked, so it has to be set before the click.
    pickers.answer = [&] { return home.qpath("Other"); };
    clickInSection(QStringLiteral("bChangeBackupFolder"));
    ASSERT_TRUE(waitFor([&] { return textOf(QStringLiteral("tbBackupFolder")) == home.qpath("Other"); }));
    EXPECT_EQ(storedFolder(), home.qpath("Other"));
    EXPECT_EQ(pickers.lastStartLocation, platform::PickerLocationId::Desktop);
    EXPECT_EQ(pickers.lastTitle, "Choose the backup folder");
    // Storing a folder also creates the favourites in it.
    EXPECT_TRUE(QFile::exists(home.qpath("Other/Favorites.db")));
    EXPECT_FALSE(problemShown());
    EXPECT_FALSE(findItem(window, QStringLiteral("dialogCard")));
}

TEST_F(BackupFolderTest, CancellingThePickerChangesNothing)
{
    // nullopt is the picker's answer for a cancel; the count of calls below shows that the picker
    // was asked at all.
    pickers.answer = [] { return std::nullopt; };
    clickInSection(QStringLiteral("bChangeBackupFolder"));
    ASSERT_TRUE(waitForItem(window, QStringLiteral("bChangeBackupFolder"))) << "usable again";
    EXPECT_EQ(pickers.calls, 1);
    EXPECT_EQ(storedFolder(), QString::fromStdString(backups()));
    EXPECT_FALSE(findItem(window, QStringLiteral("dialogCard")));
}

TEST_F(BackupFolderTest, AChosenFolderThatIsGoneOrTakesNoFilesIsRefusedAndTheStoredOneStays)
{
    const QString original = QString::fromStdString(backups());
    // Left uncreated here: the first case needs it missing, and the other two create it
    // themselves.
    const std::filesystem::path chosen = home.path() / "Chosen";
    struct Case {
        const char* name;
        // Lays out the chosen folder and answers the guard that keeps it read-only, if any.
        std::function<std::unique_ptr<ReadOnlyFolder>()> prepare;
        const char* reason;
    };
    const Case cases[] = {
        {"gone", [] { return nullptr; }, "SettingsPage_ChosenFolderMissing"},
        {"read-only",
         [&] {
             std::filesystem::create_directories(chosen);
             return std::make_unique<ReadOnlyFolder>(chosen);
         },
         "SettingsPage_ChosenFolderReadOnly"},
        // The favourites there open without a write: only the folder's refusal of new files tells.
        {"read-only with favourites",
         [&] {
             std::filesystem::create_directories(chosen);
             // The copy comes before the guard, since a read-only folder would refuse the new
             // file.
             std::filesystem::copy_file(backups() / "Favorites.db", chosen / "Favorites.db");
             return std::make_unique<ReadOnlyFolder>(chosen);
         },
         "SettingsPage_ChosenFolderReadOnly"},
    };
    pickers.answer = [&] { return QString::fromStdString(chosen); };
    for (const Case& c : cases) {
        // Null for the missing folder, which needs no guard; hence the test for null before
        // holds().
        std::unique_ptr<ReadOnlyFolder> guard = c.prepare();
        if (guard && !guard->holds())
            GTEST_SKIP() << "this file system cannot make a folder read-only";
        clickInSection(QStringLiteral("bChangeBackupFolder"));
        const QString message = answerMessage();
        EXPECT_EQ(message.toStdString(), OrvHelper::CultureHelper::GetLocalizedString(QString::fromLatin1(c.reason), {},
                                                                                      {QString::fromStdString(chosen)})
                                             .toStdString())
            << c.name;
        // The saved setting and the text on the page are checked apart, since either could have
        // moved to the refused folder.
        EXPECT_EQ(storedFolder().toStdString(), original.toStdString()) << c.name;
        EXPECT_EQ(textOf(QStringLiteral("tbBackupFolder")).toStdString(), original.toStdString()) << c.name;
        EXPECT_FALSE(problemShown()) << c.name << ": the stored folder is fine";
        // The next turn clicks the same button, so this one ends with the progress gone and the
        // button back.
        EXPECT_TRUE(waitFor([] { return !Karvello::Ui::StatusBarService::instance()->progressVisible(); })) << c.name;
        EXPECT_TRUE(waitForItem(window, QStringLiteral("bChangeBackupFolder"))) << c.name << ": usable again";
        // The lock has to go first: the entries of a read-only folder cannot be deleted, and one
        // case has Favorites.db in it.
        guard.reset();
        std::filesystem::remove_all(chosen);
    }
}

// The engine's refusal of a folder that cannot hold backups: one of the applications' own folders of
// the backup folder, or a folder in the phone's data roots. The sentence says why; nothing changes.
TEST_F(BackupFolderTest, AFolderTheEngineRefusesIsToldWhyAndTheStoredOneStays)
{
    const QString original = QString::fromStdString(backups());
    const std::filesystem::path inApp = backups() / "Orvane.Else_19dac5m78p6ew";
    const std::filesystem::path inData = platform::phoneRoot() / "C/Data/Users/DefApps/AppData/Local/Packages/Other";
    const struct {
        std::filesystem::path folder;
        const char* reason;
    } cases[] = {{inApp, "BackupFolder_InsideAppBackups"}, {inData, "BackupFolder_InsideAppData"}};
    for (const auto& [folder, reason] : cases) {
        SCOPED_TRACE(folder.string());
        std::filesystem::create_directories(folder);
        // Set anew in each turn, as the lambda refers to this turn's folder.
        pickers.answer = [&] { return QString::fromStdString(folder.string()); };
        clickInSection(QStringLiteral("bChangeBackupFolder"));
        EXPECT_EQ(answerMessage(), getLocalizedString(QString::fromLatin1(reason)));
        EXPECT_TRUE(waitForItem(window, QStringLiteral("bChangeBackupFolder"))) << "usable again";
        EXPECT_EQ(storedFolder(), original);
        EXPECT_EQ(textOf(QStringLiteral("tbBackupFolder")), original);
        // The refusal comes before the favourites are written: a folder taken as the backup folder
        // would have got this file.
        EXPECT_FALSE(std::filesystem::exists(folder / "Favorites.db"));
        EXPECT_FALSE(problemShown());
    }
}

// The favourites a chosen folder already holds are the user's choices: a file that is not a database is
// refused untouched with the stored folder kept, while a database that only lacks the favourites' table
// is taken and gets it. Either way the page shows what is stored.
TEST_F(BackupFolderTest, AChosenFolderWithDamagedFavouritesIsRefusedUntouchedAndOneWithoutTheTableIsTaken)
{
    const QString original = QString::fromStdString(backups());
    const std::filesystem::path chosen = home.path() / "Chosen";
    const std::filesystem::path favorites = chosen / "Favorites.db";
    const struct {
        const char* name;
        std::function<void()> prepare;
        bool taken;
    } cases[] = {
        {"not a database",
         [&] {
             QFile file(QString::fromStdString(favorites.string()));
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
             // 30 bytes repeated 200 times make 6000 bytes that do not begin with SQLite's header,
             // so the file exists but cannot be read as a database.
             file.write(QByteArray("These are not the favourites.\n").repeated(200));
         },
         false},
        {"a folder where the favourites' file belongs", [&] { std::filesystem::create_directories(favorites); }, false},
        {"a database without the favourites' table",
         [&] {
             // The connection closes when the lambda ends, so the application meets no open handle
             // or lock of the test's.
             SQLite::Database other(favorites.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
             // The row is there to show later that taking the folder adds a table and keeps what
             // the database held.
             other.exec("create table Notes (Text text); insert into Notes values ('kept');");
         },
         true},
    };
    pickers.answer = [&] { return QString::fromStdString(chosen.string()); };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::create_directories(chosen);
        c.prepare();
        // Read after prepare(), so it holds the damaged content. For the directory both readings
        // are empty.
        const QByteArray before = readAll(favorites);
        clickInSection(QStringLiteral("bChangeBackupFolder"));
        if (c.taken) {
            ASSERT_TRUE(waitFor(
                [&] { return textOf(QStringLiteral("tbBackupFolder")) == QString::fromStdString(chosen.string()); }));
            EXPECT_EQ(storedFolder(), QString::fromStdString(chosen.string()));
            // Opened read-only, so the check itself cannot create the file or the table.
            SQLite::Database taken(favorites.string(), SQLite::OPEN_READONLY);
            EXPECT_TRUE(taken.tableExists("Favorite"));
            EXPECT_EQ(taken.execAndGet("select Text from Notes").getString(), "kept");
        } else {
            // The message is the localized sentence, a blank line and the path of the damaged
            // file.
            EXPECT_EQ(answerMessage(), getLocalizedString(QStringLiteral("Error_FavoritesDamaged")) + "\n\n" +
                                           QString::fromStdString(favorites.string()));
            EXPECT_TRUE(waitForItem(window, QStringLiteral("bChangeBackupFolder"))) << "usable again";
            EXPECT_EQ(storedFolder(), original);
            EXPECT_EQ(textOf(QStringLiteral("tbBackupFolder")), original);
            EXPECT_EQ(readAll(favorites), before) << "left as it was";
        }
        EXPECT_FALSE(problemShown());
        // A taken folder is now the stored one. The original is put back before the chosen folder
        // is deleted, so the next case starts from a setting that names an existing folder.
        storeBackupFolder(original);
        std::filesystem::remove_all(chosen);
    }
}

// Another program writes in the chosen folder's favourites for longer than a write waits: the folder
// is stored, so the page shows it, and the failure is told.
TEST_F(BackupFolderTest, AFolderStoredBeforeItsFavouritesFailedIsShownAndTheFailureTold)
{
    const std::filesystem::path chosen = home.path() / "Chosen";
    std::filesystem::create_directories(chosen);
    // Stays open for the whole test, since the lock taken below ends with its connection.
    SQLite::Database other((chosen / "Favorites.db").string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    // This commits by itself, so the file is a valid database, without the favourites' table,
    // before the lock is taken.
    other.exec("create table Notes (Text text)");
    // Takes SQLite's write lock at once. Adding the favourites' table is a write too, and it fails
    // once its wait runs out.
    other.exec("begin immediate");
    pickers.answer = [&] { return QString::fromStdString(chosen.string()); };
    clickInSection(QStringLiteral("bChangeBackupFolder"));
    EXPECT_FALSE(answerMessage().isEmpty());
    // Unlike the damaged file, which leaves the setting as it was, this failure comes after the
    // folder is stored, and the setting is not taken back.
    EXPECT_EQ(storedFolder(), QString::fromStdString(chosen.string()));
    EXPECT_EQ(textOf(QStringLiteral("tbBackupFolder")), QString::fromStdString(chosen.string()));
    other.exec("rollback");
}

TEST_F(BackupFolderTest, AStoredFolderThatCannotHoldBackupsIsPointedOutUntilAnotherIsChosen)
{
    struct Case {
        const char* name;
        // Makes the stored folder unusable; the guard it returns, if not null, keeps the folder
        // read-only for as long as it lives.
        std::function<std::unique_ptr<ReadOnlyFolder>()> spoil;
        const char* problem;
    };
    const Case cases[] = {
        {"read-only", [&] { return std::make_unique<ReadOnlyFolder>(backups()); }, "SettingsPage_BackupFolderReadOnly"},
        {"gone",
         [&] {
             std::filesystem::remove_all(backups());
             return nullptr;
         },
         "SettingsPage_BackupFolderMissing"},
    };
    for (const Case& c : cases) {
        const QString folder = QString::fromStdString(backups());
        // The first turn ends with Other stored, so each turn creates the original folder and
        // stores it again, and spoils it after that.
        std::filesystem::create_directories(backups());
        storeBackupFolder(folder);
        std::unique_ptr<ReadOnlyFolder> guard = c.spoil();
        if (guard && !guard->holds())
            GTEST_SKIP() << "this file system cannot make a folder read-only";
        // A new visit looks at the folder again.
        pressKey(window, Qt::Key_Escape);
        ASSERT_TRUE(showsPage(QStringLiteral("MainPage")));
        openFrom(QStringLiteral("bSettings"));
        ASSERT_TRUE(waitFor([&] { return problemShown(); })) << c.name;
        EXPECT_EQ(textOf(QStringLiteral("tbBackupFolderProblemText")).toStdString(),
                  getLocalizedString(QString::fromLatin1(c.problem)).toStdString())
            << c.name;
        // The page goes on naming the unusable folder; it is not cleared or replaced until the
        // user chooses another.
        EXPECT_EQ(textOf(QStringLiteral("tbBackupFolder")).toStdString(), folder.toStdString()) << c.name;

        // The rest of the page works on, and another folder puts it right.
        const bool single = Karvello::Ui::SettingsService::Instance().BackupToSingleFile();
        clickInSection(QStringLiteral("cbBackupToSingleFile"));
        // The click flips the switch: read as false before, it is stored as true, and the other
        // way round.
        EXPECT_EQ(stored(QStringLiteral("BackupToSingleFile")).toBool(), !single) << c.name;
        home.mkdir("Other");
        pickers.answer = [&] { return home.qpath("Other"); };
        clickInSection(QStringLiteral("bChangeBackupFolder"));
        // The notice and the setting are waited for together, since one may change a moment before
        // the other.
        EXPECT_TRUE(waitFor([&] { return !problemShown() && storedFolder() == home.qpath("Other"); })) << c.name;
        EXPECT_TRUE(QFile::exists(home.qpath("Other/Favorites.db"))) << c.name;
        // The next turn deletes this folder, so the lock has to be off by then.
        guard.reset();
    }
}

} // namespace
} // namespace testing_support::ui
