// The sample phone that tools/make-sample-phone makes reads as the phone it stands for.
#include "TestPhone.h"

#include "platform/PhonePaths.h"
#include "platform/Storage.h"
#include "platform/packages/PackageManager.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

#include <gtest/gtest.h>

using namespace platform;
using testing_support::runProgram;
using testing_support::TestPhone;

namespace {

// Where the data of the application lives, by the data roots' rule; empty when nowhere.
QString dataFolder(const Package& package)
{
    const bool legacy = package.installedLocation.endsWith('}');
    const QStringList roots = legacy ? QStringList{"U:\\Users\\DefApps\\AppData\\",
                                                   "C:\\Data\\Users\\DefApps\\AppData\\", "D:\\WPSystem\\AppData\\"}
                                     : QStringList{"U:\\Users\\DefApps\\APPDATA\\Local\\Packages\\",
                                                   "C:\\Data\\Users\\DefApps\\APPDATA\\Local\\Packages\\",
                                                   "D:\\WPSystem\\AppData\\Local\\Packages\\"};
    const QString name = legacy ? package.installedLocation.section('\\', -1) : package.id.familyName;
    for (const QString& root : roots) {
        if (folderExists(root + name))
            return root + name;
    }
    return {};
}

} // namespace

TEST(SamplePhone, ReadsAsAPhoneWithItsApplications)
{
    // The script fills the empty folder of the test's phone.
    TestPhone phone;
    const QString phonePath = phone.dir().qpath();
    QString output;
    const QString script = QStringLiteral(KARVELLO_SOURCE_DIR "/tools/make-sample-phone");
    ASSERT_EQ(runProgram(script, {phonePath}, &output), 0) << output.toStdString();
    // A second run refuses the folder it has filled.
    EXPECT_NE(runProgram(script, {phonePath}, &output), 0);

    const std::vector<Package> packages =
        PackageManager::findPackagesForUserWithPackageTypes(PackageType::Main | PackageType::Xap);

    QSet<QString> names;
    QSet<QString> families;
    QSet<QByteArray> logos;
    int legacy = 0;
    int valid = 0;
    int emptyData = 0;
    for (const Package& package : packages) {
        SCOPED_TRACE(package.id.fullName.toStdString());
        ASSERT_EQ(package.appListEntries.size(), 1u);
        const AppListEntry& entry = package.appListEntries[0];
        names.insert(entry.displayName);
        families.insert(package.id.familyName);
        legacy += package.type == PackageType::Xap;
        // A logo of its own for each, a placeholder for the one whose logo file is missing.
        const QByteArray logo = entry.logo(QSizeF(48, 48));
        EXPECT_FALSE(QImage::fromData(logo).isNull());
        logos.insert(logo);
        const QString data = dataFolder(package);
        valid += !data.isEmpty();
        emptyData += !data.isEmpty() && QDir(QString::fromStdString(resolvePath(data)->string())).isEmpty();
    }
    EXPECT_EQ(packages.size(), 26u);
    EXPECT_EQ(qsizetype(families.size()), qsizetype(packages.size()));
    EXPECT_EQ(qsizetype(logos.size()), qsizetype(packages.size()));
    EXPECT_EQ(valid, 25);
    EXPECT_EQ(emptyData, 1);
    EXPECT_EQ(legacy, 9);
    for (const char* name : {"Кладовка", "星読みカレンダー", "Радиоточка", "さくら単語帳", "9 Lanterns",
                             "Tarnwick Weather", "Quillmoss.Journal", "Orvane Notes", "Ostrel Run", "Marrowby Recipes"})
        EXPECT_TRUE(names.contains(QString::fromUtf8(name))) << name;

    // The newer of the two versions of the notes, and no framework.
    const auto notes = std::find_if(packages.begin(), packages.end(),
                                    [](const Package& p) { return p.id.name == "OrvaneLabs.Notes"; });
    ASSERT_NE(notes, packages.end());
    EXPECT_EQ(notes->id.version, (PackageVersion{1, 4, 2, 0}));
    EXPECT_EQ(PackageManager::findPackagesForUserWithPackageTypes(PackageType::Framework).size(), 1u);

    // The Zelvrant set names applications of this phone, and its archive holds a folder for each.
    QFile metadata(phone.dir().qpath("Zelvrant/Full backup 2019-03-14/metadata.json"));
    ASSERT_TRUE(metadata.open(QIODevice::ReadOnly));
    const QJsonArray apps = QJsonDocument::fromJson(metadata.readAll()).object().value("Apps").toArray();
    ASSERT_EQ(apps.size(), 5);
    int installed = 0;
    for (const QJsonValue& app : apps) {
        const QString family = app.toObject().value("FamilyName").toString();
        installed += families.contains(family) || families.contains(family.mid(1, 36).toLower());
    }
    EXPECT_EQ(installed, 4);
    QString listing;
    ASSERT_EQ(runProgram("python3",
                         {"-c",
                          "import sys, zipfile; z = zipfile.ZipFile(sys.argv[1]); "
                          "assert z.testzip() is None; print(len(z.namelist()))",
                          phone.dir().qpath("Zelvrant/Full backup 2019-03-14/data.zip")},
                         &listing),
              0)
        << listing.toStdString();
}
