// Phone paths: drives below the phone folder, names matched exactly first and then ignoring case.
#include "StorageTestSupport.h"

#include "platform/PhonePaths.h"
#include "platform/Storage.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

using namespace platform;
using storage_test::namesOf;

namespace {

class PhonePaths : public ::testing::Test {
protected:
    testing_support::TempDir dir;
    // Must stay below `dir`: its initialiser uses dir.path(), and members are destroyed in reverse
    // order, so the override ends before the temporary folder goes.
    storage_test::PhoneRootOverride phone{dir.path() / "phone"};
};

TEST_F(PhonePaths, ComponentsMatchIgnoringCaseAndShowTheirNamesOnDisk)
{
    dir.write("phone/C/Data/Users/DefApps/AppData/Äpfel.txt", "apples");
    const auto host = dir.path() / "phone/C/Data/Users/DefApps/AppData";
    // Besides letter case, the spellings vary the form: a lower-case drive with a trailing
    // backslash, then forward slashes with one of them doubled. All three must lead to the same
    // host folder.
    for (const char* path : {"C:\\Data\\Users\\DefApps\\AppData", "c:\\DATA\\users\\defapps\\APPDATA\\",
                             "C:/data/Users//DefApps/appdata"}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(resolvePath(QString::fromLatin1(path)), host);
        const StorageFolder folder = StorageFolder::fromPath(QString::fromLatin1(path));
        // The path is rebuilt from the names on the disk with an upper-case drive letter, so it
        // does not depend on the spelling asked for.
        EXPECT_EQ(folder.path(), QStringLiteral("C:\\Data\\Users\\DefApps\\AppData"));
        EXPECT_EQ(folder.name(), QStringLiteral("AppData"));
        EXPECT_TRUE(folder.isPhoneItem());
    }
    // Case folding goes beyond ASCII, in paths and in lookups.
    const StorageFile file = StorageFile::fromPath(QStringLiteral("C:\\Data\\Users\\DefApps\\AppData\\äPFEL.TXT"));
    EXPECT_EQ(file.path(), QStringLiteral("C:\\Data\\Users\\DefApps\\AppData\\Äpfel.txt"));
    EXPECT_TRUE(StorageFolder::fromPath(QStringLiteral("C:\\Data")).tryGetFolder(QStringLiteral("USERS")));

    // Five steps up from the file: AppData, DefApps, Users, Data, then the drive. The drive is the
    // top for a phone item, although its host folder has a parent.
    const StorageFolder drive = *file.parent()->parent()->parent()->parent()->parent();
    EXPECT_EQ(drive.path(), QStringLiteral("C:\\"));
    EXPECT_FALSE(drive.parent());
}

TEST_F(PhonePaths, AnExactMatchIsPreferred)
{
    // Three sibling folders whose names differ in case only, which needs a host file system that
    // distinguishes case. Each file holds the name of its folder, so its content tells which
    // folder was opened.
    dir.write("phone/C/Apps/AppData/which.txt", "AppData");
    dir.write("phone/C/Apps/APPDATA/which.txt", "APPDATA");
    dir.write("phone/C/Apps/appdata/which.txt", "appdata");
    for (const char* name : {"AppData", "APPDATA", "appdata"}) {
        const StorageFolder folder = StorageFolder::fromPath(QStringLiteral("C:\\Apps\\") + QLatin1String(name));
        EXPECT_EQ(storage_test::contentOf(*folder.tryGetFile(QStringLiteral("which.txt"))), name);
    }
    // Without an exact match, the first of the others in ordinal order.
    EXPECT_EQ(StorageFolder::fromPath(QStringLiteral("C:\\Apps\\appDATA")).name(), QStringLiteral("APPDATA"));
}

TEST_F(PhonePaths, CreatingFindsTheNameInAnyCase)
{
    dir.write("phone/C/Data/AppData/old.txt", "old");
    const StorageFolder data = StorageFolder::fromPath(QStringLiteral("C:\\Data"));
    // The folder on the disk keeps its name: asking for "appdata" opens AppData and does not
    // rename it.
    const StorageFolder opened = data.createFolder(QStringLiteral("appdata"), CreationCollisionOption::OpenIfExists);
    EXPECT_EQ(opened.path(), QStringLiteral("C:\\Data\\AppData"));
    try {
        // Without a collision option an existing name is an error, also when only the case
        // differs. The error carries the path of the folder that is in the way, not the one asked
        // for.
        data.createFolder(QStringLiteral("APPDATA"));
        ADD_FAILURE() << "created a second AppData";
    } catch (const Error& error) {
        EXPECT_EQ(error.kind(), ErrorKind::AlreadyExists);
        EXPECT_EQ(error.path(), QStringLiteral("C:\\Data\\AppData"));
    }
    EXPECT_EQ(namesOf(data.items()), QStringList{"AppData"});
}

TEST_F(PhonePaths, ADriveMayBeALinkToAMountPoint)
{
    dir.write("mnt/sdcard/WPSystem/Apps/app.txt", "app");
    dir.mkdir("phone");
    // A link is followed when it stands for the drive itself; the next test shows that links
    // further down are not.
    std::filesystem::create_directory_symlink(dir.path() / "mnt/sdcard", dir.path() / "phone/D");
    const StorageFolder apps = StorageFolder::fromPath(QStringLiteral("D:\\WPSystem\\Apps"));
    EXPECT_EQ(apps.path(), QStringLiteral("D:\\WPSystem\\Apps"));
    EXPECT_EQ(namesOf(apps.items()), QStringList{"app.txt"});
    // Going up stays within the phone path and ends at D:\, not in the mnt/sdcard folder the link
    // leads to.
    EXPECT_EQ(apps.parent()->parent()->path(), QStringLiteral("D:\\"));
    EXPECT_EQ(namesOf(StorageFolder::fromPath(QStringLiteral("d:\\")).items()), QStringList{"WPSystem"});
}

TEST_F(PhonePaths, WhatCannotBeResolved)
{
    dir.write("phone/C/Data/file.txt", "x");
    dir.write("outside/secret.txt", "secret");
    std::filesystem::create_directory_symlink(dir.path() / "outside", dir.path() / "phone/C/Data/Link");
    // In order: a missing folder, a drive that does not exist, a link, a file behind a link, a
    // file used as a folder, and paths with ".." and "." parts. "C:\.\Data" fails although C:\Data
    // exists, so dot parts are refused and not normalised.
    for (const char* path : {"C:\\Data\\Missing", "U:\\Data", "C:\\Data\\Link", "C:\\Data\\Link\\secret.txt",
                             "C:\\Data\\file.txt\\more", "C:\\Data\\..\\..\\..\\outside", "C:\\.\\Data"}) {
        SCOPED_TRACE(path);
        EXPECT_FALSE(resolvePath(QString::fromLatin1(path)));
        EXPECT_FALSE(StorageFolder::tryFromPath(QString::fromLatin1(path)));
        EXPECT_FALSE(StorageFile::tryFromPath(QString::fromLatin1(path)));
    }
    // The name would match "Link" ignoring case; it is not found because links are passed over in
    // lookups too.
    EXPECT_FALSE(StorageFolder::fromPath(QStringLiteral("C:\\Data")).tryGetItem(QStringLiteral("link")));
}

TEST_F(PhonePaths, FormsOfPaths)
{
    // A phone path needs one letter, a colon and a slash of either kind. "C:" lacks the slash,
    // "CD:\x" has two letters and "1:\x" starts with a digit.
    for (const char* path : {"C:\\Data", "u:/", "D:\\"})
        EXPECT_TRUE(isPhonePath(QString::fromLatin1(path))) << path;
    for (const char* path : {"/home/user", "C:", "CD:\\x", "1:\\x", "", "relative"})
        EXPECT_FALSE(isPhonePath(QString::fromLatin1(path))) << path;
    // An absolute host path comes back unchanged without a check that it exists; a relative one
    // gives nothing.
    EXPECT_EQ(resolvePath(QStringLiteral("/not/checked/here")), std::filesystem::path("/not/checked/here"));
    EXPECT_FALSE(resolvePath(QStringLiteral("relative")));
}

TEST(ApplicationFolders, FollowTheEnvironment)
{
    testing_support::TempDir dir;
    const char* variables[] = {"XDG_CACHE_HOME", "XDG_DATA_HOME", "KARVELLO_PHONE", "TMPDIR"};
    std::vector<std::optional<QByteArray>> saved;
    // An unset variable is saved as nullopt, apart from an empty one, so that the loop at the end
    // can unset it again.
    for (const char* variable : variables)
        saved.push_back(qEnvironmentVariableIsSet(variable) ? std::optional(qgetenv(variable)) : std::nullopt);
    qputenv("XDG_CACHE_HOME", dir.qpath("cache").toLocal8Bit());
    qputenv("XDG_DATA_HOME", dir.qpath("data").toLocal8Bit());
    // With no phone set, phoneRoot falls back to the "phone" folder inside the application's data
    // folder.
    qunsetenv("KARVELLO_PHONE");
    qputenv("TMPDIR", dir.qpath("tmp").toLocal8Bit());
    dir.mkdir("tmp");

    EXPECT_EQ(phoneRoot(), dir.path() / "data/Karvello/phone");
    EXPECT_EQ(localCacheFolder(), dir.path() / "cache/Karvello");
    EXPECT_EQ(localDataFolder(), dir.path() / "data/Karvello");
    EXPECT_EQ(temporaryFolder(), dir.path() / "tmp/Karvello");
    // The calls above have created these folders; the test itself made only "tmp".
    for (const char* created : {"cache/Karvello", "data/Karvello", "tmp/Karvello"})
        EXPECT_TRUE(std::filesystem::is_directory(dir.path() / created)) << created;
    // A link put in the place of the shared temporary folder is not written through.
    std::filesystem::remove(dir.path() / "tmp/Karvello");
    // The link leads to an existing folder, so a check that follows links would accept it. The
    // call must throw because the entry itself is a link.
    std::filesystem::create_directory_symlink(dir.path() / "data", dir.path() / "tmp/Karvello");
    EXPECT_THROW(temporaryFolder(), Error);

    for (std::size_t i = 0; i < saved.size(); ++i) {
        if (saved[i])
            qputenv(variables[i], *saved[i]);
        else
            qunsetenv(variables[i]);
    }
}

} // namespace
