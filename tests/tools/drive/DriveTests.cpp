// The driver of the engine, run as a program on the sample phone: what each command prints, what it
// leaves on disk and how it exits.
#include "support/FileTree.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

using namespace testing_support;
using json = nlohmann::ordered_json;

namespace {

// What one run of the driver left behind. The two streams are kept apart so that a test can parse
// the output as JSON and search the errors for a reason, even in the same run.
struct DriveRun {
    int exitCode = -1;
    QString output;
    QString errors;
    // Throws when the output is not JSON, so a test that wants to show the driver's own message
    // asserts the exit code first. The ordered json type keeps the keys as printed, which the key
    // comparison for the apps command needs.
    json parsed() const { return json::parse(output.toStdString()); }
};

// The sample phone is made once for the suite. A test works on its own copy below work, a new
// folder for each test because googletest builds a new fixture object for each, so a test may
// destroy data without a later one noticing.
class DriveTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // Set before the assertion, which returns from here when the tool fails: s_pristine is
        // then still empty, while the teardown finds the object to delete.
        s_phone = new TempDir();
        QString output;
        ASSERT_EQ(runProgram(QStringLiteral(KARVELLO_SOURCE_DIR "/tools/make-sample-phone"),
                             {s_phone->qpath() + QStringLiteral("/phone")}, &output),
                  0)
            << output.toStdString();
        // The phone is copied for each test, which changes its data.
        s_pristine = s_phone->path() / "phone";
    }
    static void TearDownTestSuite() { delete s_phone; }

    void SetUp() override
    {
        std::filesystem::copy(s_pristine, phone(), std::filesystem::copy_options::recursive);
        // Set in the test's own process, for the driver's runs to inherit. It must come before the
        // first drive(), and that includes the one hidden in notesFamily().
        qputenv("KARVELLO_PHONE", QString::fromStdString(phone().string()).toUtf8());
        std::filesystem::create_directories(backups());
    }

    std::filesystem::path phone() const { return work.path() / "phone"; }
    std::filesystem::path backups() const { return work.path() / "backups"; }
    QString backupsArg() const { return QString::fromStdString(backups().string()); }
    // The phone's drive C: is a plain folder named C on the host, and the application's folder
    // carries its family name.
    std::filesystem::path notesData() const
    {
        return phone() / "C/Data/Users/DefApps/AppData/Local/Packages" / notesFamily().toStdString();
    }

    // Hands the exit code back unchecked, since several tests expect a failure. It is static
    // because notesFamily(), itself static, calls it.
    static DriveRun drive(const QStringList& args)
    {
        DriveRun run;
        run.exitCode = runProgram(QStringLiteral(KARVELLO_DRIVE), args, &run.output, {}, &run.errors);
        return run;
    }
    // The family name of the notes application, as the driver lists it.
    static QString notesFamily()
    {
        // Looked up once for the process and kept: the tests' phones are copies of one sample, so
        // the name holds for the later ones too. An application that is not found is kept as an
        // empty string, which the apps test checks for.
        static const QString family = [] {
            const DriveRun apps = drive({QStringLiteral("apps")});
            for (const json& app : apps.parsed())
                if (app["DisplayName"] == "Orvane Notes")
                    return QString::fromStdString(app["FamilyName"].get<std::string>());
            return QString();
        }();
        return family;
    }
    DriveRun list() const { return drive({QStringLiteral("list"), backupsArg(), notesFamily()}); }

    static inline TempDir* s_phone = nullptr;
    static inline std::filesystem::path s_pristine;
    TempDir work;
};

TEST_F(DriveTest, AppsListsTheInstalledApplications)
{
    const DriveRun apps = drive({QStringLiteral("apps")});
    ASSERT_EQ(apps.exitCode, 0) << apps.errors.toStdString();
    const json list = apps.parsed();
    ASSERT_TRUE(list.is_array());
    EXPECT_GT(list.size(), 20u);
    const json& first = list.front();
    // Compared as a sequence, not as a set: the same names printed in another order fail too.
    std::vector<std::string> keys;
    for (const auto& item : first.items())
        keys.push_back(item.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"FamilyName", "FullName", "DisplayName", "IsLegacyApp", "Version",
                                              "Publisher", "DataFolder"}));
    EXPECT_FALSE(notesFamily().isEmpty());
}

// Backup in both layouts, list, restore and delete, each as its own run of the driver.
TEST_F(DriveTest, BackupListRestoreDelete)
{
    // The path is put together here and not asked of the driver, so this shows that it points at
    // real data before trees are compared.
    ASSERT_TRUE(std::filesystem::exists(notesData()));
    const FileTree original = fileTree(notesData());
    for (const auto& [name, layout] : {std::pair("daily", "single"), std::pair("weekly", "folder")}) {
        const DriveRun made = drive({QStringLiteral("backup"), backupsArg(), notesFamily(), QString::fromUtf8(name),
                                     QStringLiteral("Optimal"), QString::fromUtf8(layout)});
        ASSERT_EQ(made.exitCode, 0) << made.errors.toStdString();
    }
    const DriveRun listed = list();
    ASSERT_EQ(listed.exitCode, 0) << listed.errors.toStdString();
    const json backups = listed.parsed();
    ASSERT_EQ(backups.size(), 2u);
    for (const json& backup : backups) {
        // One comparison serves both backups in whatever order they are listed: for "daily" the
        // right side is true, as it was made as a single file, and for "weekly" it is false.
        EXPECT_EQ(backup["IsSingleFile"], backup["BackupName"] == "daily");
        EXPECT_FALSE(backup["IsMinAppBackupInfo"]);
        EXPECT_GT(backup["ZipFileSize"].get<long>(), 0);
    }

    for (const char* name : {"daily", "weekly"}) {
        SCOPED_TRACE(name);
        // The data is spoilt in two ways. The removed folder must come back, and the stray file,
        // which the backup does not hold, must go; a restore that merely copied its files over the
        // data would pass the first and fail the second.
        std::filesystem::remove_all(notesData() / "LocalState");
        std::ofstream(notesData() / "stray.txt") << "stray";
        const DriveRun restored =
            drive({QStringLiteral("restore"), backupsArg(), notesFamily(), QString::fromUtf8(name)});
        ASSERT_EQ(restored.exitCode, 0) << restored.errors.toStdString();
        EXPECT_EQ(fileTree(notesData()), original);
    }

    EXPECT_EQ(drive({QStringLiteral("delete"), backupsArg(), notesFamily(), QStringLiteral("daily")}).exitCode, 0);
    EXPECT_EQ(drive({QStringLiteral("delete"), backupsArg(), notesFamily(), QStringLiteral("weekly")}).exitCode, 0);
    // An empty listing is still printed as an empty array. With no output at all, parsed() would
    // throw.
    EXPECT_EQ(list().parsed(), json::array());
}

TEST_F(DriveTest, CollectionMembersAreListedAfterOwnBackups)
{
    const DriveRun apps = drive({QStringLiteral("apps")});
    QString chess;
    for (const json& app : apps.parsed())
        if (app["DisplayName"] == "Brindle Chess")
            chess = QString::fromStdString(app["FamilyName"].get<std::string>());
    // The collection is made before the own backup, the reverse of the order expected from the
    // listing, so a listing in order of creation would fail here.
    const DriveRun collected = drive({QStringLiteral("collect"), backupsArg(), QStringLiteral("Both"),
                                      QStringLiteral("NoCompression"), notesFamily(), chess});
    ASSERT_EQ(collected.exitCode, 0) << collected.errors.toStdString();
    ASSERT_EQ(drive({QStringLiteral("backup"), backupsArg(), notesFamily(), QStringLiteral("own"),
                     QStringLiteral("Fastest"), QStringLiteral("folder")})
                  .exitCode,
              0);

    // The collection holds two applications but counts once here, for its notes member: one own
    // backup and one member make two.
    const json backups = list().parsed();
    ASSERT_EQ(backups.size(), 2u);
    EXPECT_EQ(backups[0]["BackupName"], "own");
    EXPECT_EQ(backups[1]["BackupName"], "Both");
    EXPECT_TRUE(backups[1]["IsMinAppBackupInfo"]);

    const FileTree original = fileTree(notesData());
    std::filesystem::remove_all(notesData() / "LocalState");
    ASSERT_EQ(drive({QStringLiteral("restore"), backupsArg(), notesFamily(), QStringLiteral("Both")}).exitCode, 0);
    EXPECT_EQ(fileTree(notesData()), original);
}

TEST_F(DriveTest, ConvertsTheSampleSet)
{
    const QString set = QString::fromStdString((phone() / "Zelvrant/Full backup 2019-03-14").string());
    const DriveRun converted = drive({QStringLiteral("convert"), backupsArg(), set});
    ASSERT_EQ(converted.exitCode, 0) << converted.errors.toStdString();
    // The listing is limited to the notes application, so the one entry is what the set gave for
    // it, not the number of applications converted.
    const json backups = list().parsed();
    ASSERT_EQ(backups.size(), 1u);
    EXPECT_FALSE(backups[0]["IsSingleFile"]);
}

// Each failure exits 1 with its reason, and leaves nothing in the backup folder.
TEST_F(DriveTest, FailuresExitOneWithTheReason)
{
    // Built inside the test because the rows need this test's backup folder. Apart from the two
    // usage rows, the reason is the very argument that is wrong, as "Best" for a compression that
    // does not exist, so the message must name it.
    const struct {
        QStringList args;
        const char* reason;
    } cases[] = {
        {{}, "usage"},
        {{QStringLiteral("frobnicate")}, "usage"},
        {{QStringLiteral("backup"), backupsArg(), QStringLiteral("No.Such_family"), QStringLiteral("x"),
          QStringLiteral("Optimal"), QStringLiteral("single")},
         "No.Such_family"},
        {{QStringLiteral("backup"), backupsArg(), notesFamily(), QStringLiteral("x"), QStringLiteral("Best"),
          QStringLiteral("single")},
         "Best"},
        {{QStringLiteral("restore"), backupsArg(), notesFamily(), QStringLiteral("missing")}, "missing"},
        {{QStringLiteral("list"), backupsArg() + QStringLiteral("/gone"), notesFamily()}, "gone"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const DriveRun run = drive(c.args);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_TRUE(run.errors.contains(QLatin1StringView(c.reason))) << run.errors.toStdString();
    }
    // Looked at once, after all the cases. SetUp made the folder, so it is there to be read even
    // though no case made a backup.
    EXPECT_TRUE(std::filesystem::is_empty(backups()));
}

// A description that does not read hides no other backup: the listing prints the good one and exits 1,
// and a restore of the good one still works.
TEST_F(DriveTest, ListingErrorStillListsAndRestores)
{
    ASSERT_EQ(drive({QStringLiteral("backup"), backupsArg(), notesFamily(), QStringLiteral("good"),
                     QStringLiteral("Optimal"), QStringLiteral("folder")})
                  .exitCode,
              0);
    // Laid out as a backup in the folder layout, beside the good one, so that the listing comes
    // upon it.
    const std::filesystem::path broken = backups() / notesFamily().toStdString() / "broken";
    std::filesystem::create_directories(broken);
    std::ofstream(broken / "AppInfo.txt") << "{ not json";

    const DriveRun listed = list();
    EXPECT_EQ(listed.exitCode, 1);
    EXPECT_TRUE(listed.errors.contains(QStringLiteral("AppInfo.txt"))) << listed.errors.toStdString();
    // The exit code is 1, yet the output must still be whole JSON: the reason goes to the error
    // stream and does not mix with the array.
    ASSERT_EQ(listed.parsed().size(), 1u);
    EXPECT_EQ(listed.parsed()[0]["BackupName"], "good");
    EXPECT_EQ(drive({QStringLiteral("restore"), backupsArg(), notesFamily(), QStringLiteral("good")}).exitCode, 0);
}

} // namespace

// The driver acts on what the application's page lists: the backups in the application's own folder
// and its collection members. A copy of a backup elsewhere in the backup folder is none of them, and
// a restore or deletion by its name finds nothing.
TEST_F(DriveTest, OnlyTheApplicationsOwnFolderIsWalked)
{
    ASSERT_EQ(drive({QStringLiteral("backup"), backupsArg(), notesFamily(), QStringLiteral("own"),
                     QStringLiteral("Optimal"), QStringLiteral("single")})
                  .exitCode,
              0);
    // The place of a backup in the single-file layout. The copying below throws if it is not
    // there, so the test cannot pass on a wrong path.
    const std::filesystem::path own = backups() / notesFamily().toStdString() / "own.zip";
    for (const std::filesystem::path& copy : {backups() / "stray.zip", backups() / "Elsewhere" / "stray.zip"}) {
        std::filesystem::create_directories(copy.parent_path());
        std::filesystem::copy_file(own, copy);
    }
    // With the original gone, its content is left in the two stray copies alone, so a hit on "own"
    // would have to come from outside the application's folder.
    std::filesystem::remove(own);

    const DriveRun listed = list();
    // The application's folder still stands, without a backup in it. That is a listing of nothing
    // and exits 0, unlike the missing backup folder among the failures, which exits 1.
    ASSERT_EQ(listed.exitCode, 0) << listed.errors.toStdString();
    EXPECT_EQ(listed.parsed().size(), 0u) << listed.output.toStdString();
    // Taken before the refused commands, to show that the failed restore did not clear the data
    // first.
    const FileTree data = fileTree(notesData());
    for (const char* command : {"restore", "delete"}) {
        const DriveRun run = drive({QString::fromUtf8(command), backupsArg(), notesFamily(), QStringLiteral("own")});
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_TRUE(run.errors.contains(QStringLiteral("no backup named own"))) << run.errors.toStdString();
    }
    EXPECT_EQ(fileTree(notesData()), data);
    EXPECT_TRUE(std::filesystem::exists(backups() / "stray.zip"));
    EXPECT_TRUE(std::filesystem::exists(backups() / "Elsewhere" / "stray.zip"));
}
