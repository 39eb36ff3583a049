// Where an application's data folder is found: the probe order over the three roots, and the older
// lookup that probes fewer and wants a folder with something in it.
#include "PhoneApps.h"

#include "engine/DataFolders.h"

#include "platform/Error.h"

#include <gtest/gtest.h>

using namespace testing_support;
namespace KH = Karvello::KarvelloHelper;

namespace {

// The index in this array is the probe order, and the tests use it as the expected result.
// Spelling matters too: the expected paths are compared exactly, so APPDATA on U: and C: has to
// stay as it is.
const QString modernRoots[] = {QStringLiteral("U:\\Users\\DefApps\\APPDATA\\Local\\Packages\\"),
                               QStringLiteral("C:\\Data\\Users\\DefApps\\APPDATA\\Local\\Packages\\"),
                               QStringLiteral("D:\\WPSystem\\AppData\\Local\\Packages\\")};
// Legacy folders sit directly below AppData, without Local\Packages. The drives come in the same
// order as above, so one table of cases serves both kinds.
const QString legacyRoots[] = {QStringLiteral("U:\\Users\\DefApps\\AppData\\"),
                               QStringLiteral("C:\\Data\\Users\\DefApps\\AppData\\"),
                               QStringLiteral("D:\\WPSystem\\AppData\\")};

} // namespace

// Each of the six cases runs once as modern and once as legacy, on a new phone each time so that
// no folder is left from the case before. For example {false, true, true} must give index 1, the
// C: root, although D: holds the folder as well.
TEST(DataFolders, TheFirstRootThatHoldsTheFolderInTheOrderUCD)
{
    const QString legacyName = weatherGuid;
    // Which roots hold the application's folder, and the one found (-1: none).
    const struct {
        bool on[3];
        int found;
    } cases[] = {
        {{true, true, true}, 0},  {{false, true, true}, 1},  {{false, false, true}, 2},
        {{true, false, true}, 0}, {{false, true, false}, 1}, {{false, false, false}, -1},
    };
    for (const bool legacy : {false, true}) {
        for (const auto& c : cases) {
            TestPhone phone;
            for (int root = 0; root < 3; ++root) {
                const QString rootPath = legacy ? legacyRoots[root] : modernRoots[root];
                // Every root exists; only some hold the application's folder.
                phone.dir().mkdir(onPhone(rootPath + QStringLiteral("Other")));
                if (c.on[root])
                    phone.dir().mkdir(onPhone(rootPath + (legacy ? legacyName : notesFamily)));
            }
            const QString expected =
                c.found < 0 ? QString()
                            : (legacy ? legacyRoots[c.found] + legacyName : modernRoots[c.found] + notesFamily);
            // The legacy call is given the family name of another application on purpose: the
            // folder name has to come from the last part of the installed location, {6F1C...}. The
            // modern call gets an unrelated location, which must not affect the result.
            const QString found =
                KH::GetDataFolderEx(legacy ? weatherLocation : QStringLiteral("C:\\x\\y"), notesFamily, legacy);
            EXPECT_EQ(found, expected) << legacy << " " << c.on[0] << c.on[1] << c.on[2];
            // A null QString equals an empty one in Qt, so the comparison above would accept
            // either. Not found has to be empty but not null.
            EXPECT_FALSE(found.isNull());
        }
    }
}

TEST(DataFolders, OnlyFoldersCountAndNamesMatchAsThePhoneDoes)
{
    TestPhone phone;
    // The file takes the folder's name on U:, the first root, so the probe has to pass over it and
    // go on to C:.
    phone.write(onPhone(modernRoots[0] + notesFamily), "a file, not a folder");
    phone.dir().mkdir(
        onPhone(QStringLiteral("C:\\Data\\Users\\DefApps\\AppData\\Local\\Packages\\") + notesFamily.toLower()));
    // The folder was made in lower case below AppData, yet the result has the spelling of the root
    // and of the family name asked for. The path is built from those, not read back from the disk.
    EXPECT_EQ(KH::GetDataFolderEx(QString(), notesFamily, false), modernRoots[1] + notesFamily);

    // The package form decides legacy by its installed location.
    installWeather(phone);
    platform::Package weather;
    weather.installedLocation = weatherLocation;
    weather.id.familyName = weatherName;
    EXPECT_EQ(KH::GetDataFolderEx(weather), weatherData);
    // Without a location the kind cannot be decided, and the call throws instead of treating the
    // package as modern.
    weather.installedLocation.clear();
    EXPECT_THROW(KH::GetDataFolderEx(weather), platform::Error);
}

TEST(DataFolders, TheOlderLookupWantsAFolderWithSomethingInIt)
{
    TestPhone phone;
    const QString modern = modernRoots[1] + notesFamily;
    EXPECT_EQ(KH::GetDataFolder(QString(), notesFamily, false), "");
    phone.dir().mkdir(onPhone(modern));
    // An empty folder counts as none here, while GetDataFolderEx on the next line already returns
    // it.
    EXPECT_EQ(KH::GetDataFolder(QString(), notesFamily, false), "");
    EXPECT_EQ(KH::GetDataFolderEx(QString(), notesFamily, false), modern);
    phone.write(onPhone(modern) / "LocalState/a.txt", "a");
    EXPECT_EQ(KH::GetDataFolder(QString(), notesFamily, false), modern);

    // Only C: for a modern package.
    phone.write(onPhone(modernRoots[0] + QStringLiteral("Only.OnU_x")) / "a.txt", "a");
    EXPECT_EQ(KH::GetDataFolder(QString(), QStringLiteral("Only.OnU_x"), false), "");

    // C: and then D: for a legacy one.
    installWeather(phone);
    EXPECT_EQ(KH::GetDataFolder(weatherLocation, weatherName, true), weatherData);
    phone.write(onPhone(legacyRoots[1] + weatherGuid) / "a.txt", "a");
    // Both drives now hold a folder with something in it, and C: wins over the D: one found just
    // before.
    EXPECT_EQ(KH::GetDataFolder(weatherLocation, weatherName, true), legacyRoots[1] + weatherGuid);
    EXPECT_EQ(KH::GetDataFolder(QStringLiteral("C:\\Data\\Programs\\{other}"), QString(), true), "");
}
