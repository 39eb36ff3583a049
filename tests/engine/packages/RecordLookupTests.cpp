// What a record finds of its application on the phone: its packages, its data folder, its logo, its size.
#include "PhoneApps.h"

#include "support/Wait.h"

#include "engine/AppInfo.h"

#include <gtest/gtest.h>

#include <stop_token>

using namespace testing_support;
using Karvello::AppInfo;
using Karvello::AppInfoCached;

namespace {

// Fills in names without touching the phone, so a record can exist before its application is
// installed, or name a version that is not there.
AppInfo notesRecord(const QString& fullName = notesFullName)
{
    AppInfo record;
    record.setFamilyName(notesFamily);
    record.setFullName(fullName);
    return record;
}

} // namespace

TEST(RecordLookups, PackagesAndDataFolderOfTheRecord)
{
    TestPhone phone;
    // The same record is used before and after the installation. A lookup that finds nothing must
    // not be remembered, or the checks after installNotes would fail.
    AppInfo record = notesRecord();
    EXPECT_FALSE(record.Package());
    EXPECT_FALSE(record.GetDataFolder());
    EXPECT_FALSE(record.GetDataFolderAsStorageFolder());

    installNotes(phone, false);
    ASSERT_TRUE(record.Package());
    EXPECT_EQ(record.Package()->id.fullName, notesFullName);
    EXPECT_EQ(record.InstalledPackage()->id.familyName, notesFamily);
    // An empty path means that the package is installed but has no data folder. Without the
    // package, as above, there is no value at all.
    EXPECT_EQ(record.GetDataFolder(), "");
    EXPECT_FALSE(record.GetDataFolderAsStorageFolder());

    phone.write(onPhone(notesData) / "a.txt", "a");
    EXPECT_EQ(record.GetDataFolder(), notesData);
    ASSERT_TRUE(record.GetDataFolderAsStorageFolder());
    EXPECT_EQ(record.GetDataFolderAsStorageFolder()->path(), notesData);

    // Found once, kept: a package set by the caller stands.
    platform::Package other;
    other.id.fullName = QStringLiteral("Set.By.Caller");
    record.setInstalledPackage(other);
    EXPECT_EQ(record.InstalledPackage()->id.fullName, "Set.By.Caller");

    // The package set by the caller has nothing but a full name, so these bytes must come from a
    // new lookup by the record's own full name.
    EXPECT_EQ(record.RefreshLogo(), notesLogo);
    EXPECT_EQ(record.Logo(), notesLogo);
    record.setIsLegacyApp(true);
    // The answer follows the package on the phone and not the flag set just before.
    EXPECT_FALSE(record.RefreshIsIsLegacyApp());

    AppInfo weather;
    weather.setFullName(weatherFullName);
    // An application that is not installed counts as not legacy; the same record gives true once
    // it is there.
    EXPECT_FALSE(weather.RefreshIsIsLegacyApp());
    installWeather(phone);
    EXPECT_TRUE(weather.RefreshIsIsLegacyApp());
    EXPECT_TRUE(weather.IsLegacyApp());

    AppInfo gone = notesRecord(QStringLiteral("Orvane.Notes_0.9.0.0_arm__19dac5m78p6ew"));
    // The family is installed, but in another version than the record names, so there is no logo
    // to fetch.
    EXPECT_TRUE(gone.RefreshLogo().isNull());
}

TEST(RecordLookups, TheDataFolderFromItsPathOrLocatedAnew)
{
    TestPhone phone;
    installNotes(phone);
    AppInfo record = notesRecord();
    QStringList changes;
    record.propertyChanged().subscribe([&](const QString& name) { changes << name; });

    record.Refresh_DataFolder();
    EXPECT_EQ(record.DataFolder(), notesData);
    // One refresh announces one change, under the name of the property. A second announcement
    // would fail this check.
    EXPECT_EQ(changes, QStringList({"DataFolder"}));

    // A stale path: the folder is located anew, and the path is not written back.
    record.setDataFolder(QStringLiteral("C:\\Data\\Users\\DefApps\\APPDATA\\Local\\Packages\\Gone"));
    ASSERT_TRUE(record.GetDataFolderFromPath());
    EXPECT_EQ(record.GetDataFolderFromPath()->path(), notesData);
    EXPECT_TRUE(record.DataFolder().endsWith("Gone"));

    // This record keeps the full name of the installed notes and changes just the family name. The
    // folder is located by family name, so nothing is found.
    AppInfo elsewhere = notesRecord();
    elsewhere.setFamilyName(QStringLiteral("Not.Installed_x"));
    elsewhere.Refresh_DataFolder();
    EXPECT_TRUE(elsewhere.DataFolder().isNull());
    EXPECT_FALSE(elsewhere.GetDataFolderFromPath());
    elsewhere.setDataFolder(notesData);
    // A path that exists is opened as it stands, without comparing it with the record's family
    // name.
    EXPECT_EQ(elsewhere.GetDataFolderFromPath()->path(), notesData);
}

TEST(RecordLookups, DataSizeIsTheSumOfTheFilesBelowTheDataFolder)
{
    TestPhone phone;
    installNotes(phone);
    // The file lies two folders down, so the sum is right only if the measuring goes into
    // subfolders.
    phone.write(onPhone(notesData) / "Settings/deep/s.dat", QByteArray(1000, 's'));
    // The measuring works on a copy: the record may go before it ends.
    auto record = std::make_shared<AppInfo>(notesRecord());
    QCoro::Task<quint64> measuring = record->GetPackageDataSize({});
    record.reset();
    // 1000 bytes from s.dat and 8 from the "my notes" that installNotes writes.
    EXPECT_EQ(wait(std::move(measuring)), 1000u + 8u);

    AppInfo missing = notesRecord();
    missing.setFamilyName(QStringLiteral("Not.Installed_x"));
    // No data folder gives a size of zero and not an error.
    EXPECT_EQ(wait(missing.GetPackageDataSize({})), 0u);

    std::stop_source stopped;
    stopped.request_stop();
    // The stop is requested before the measuring begins, and it ends in an exception, so a caller
    // cannot take a cancelled run for a size of zero.
    EXPECT_THROW(wait(notesRecord().GetPackageDataSize(stopped.get_token())), platform::OperationCanceledError);
}
