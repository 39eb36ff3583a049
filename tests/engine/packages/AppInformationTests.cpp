// Records made from installed packages.
#include "PhoneApps.h"

#include "support/RecordingLauncher.h"
#include "support/Wait.h"

#include "engine/AppInformation.h"
#include "engine/Launching.h"
#include "engine/Packages.h"

#include <gtest/gtest.h>

using namespace testing_support;
namespace KH = Karvello::KarvelloHelper;

// A record needs a package that passes a validity test. Notes passes with its data folder in
// place; the weather package further down has none and gets no record.
TEST(AppInformation, CachedRecordOfAValidPackage)
{
    TestPhone phone;
    installNotes(phone);
    const auto record = KH::GetAppInfoCached(*KH::GetPackageByFamilyName(notesFamily));
    ASSERT_TRUE(record);
    EXPECT_EQ(record->FullName(), notesFullName);
    EXPECT_EQ(record->FamilyName(), notesFamily);
    EXPECT_EQ(record->DisplayName(), "Orvane Notes");
    EXPECT_FALSE(record->IsLegacyApp());
    EXPECT_EQ(record->Logo(), notesLogo);
    EXPECT_FALSE(record->IsFavorite());
    ASSERT_TRUE(record->InstalledPackage());
    EXPECT_EQ(record->InstalledPackage()->id.fullName, notesFullName);

    // The lookup itself still succeeds, as its result is dereferenced on the next line. It is the
    // absent data folder that leaves the answer empty.
    installWeather(phone, false);
    EXPECT_FALSE(KH::GetAppInfoCached(*KH::GetPackageByFamilyName(weatherName)));
}

TEST(AppInformation, DetailedRecordOfAValidPackage)
{
    TestPhone phone;
    Appx appx;
    // The version goes in through the manifest and comes out twice: as Version() and as the middle
    // part of the full name.
    appx.version = QStringLiteral("1.2.3.4");
    installNotes(phone, true, appx);
    const auto info = KH::GetAppInfo(*KH::GetPackageByFamilyName(notesFamily));
    ASSERT_TRUE(info);
    EXPECT_EQ(info->FullName(), "Orvane.Notes_1.2.3.4_arm__19dac5m78p6ew");
    EXPECT_EQ(info->InstalledLocation(), notesLocation);
    EXPECT_EQ(info->DataFolder(), notesData);
    EXPECT_EQ(info->Version(), "1.2.3.4");
    EXPECT_EQ(info->Publisher(), "Orvane Labs");
    EXPECT_EQ(info->Logo(), notesLogo);

    EXPECT_EQ(KH::PackageVersionToString({1, 2, 3, 4}), "1.2.3.4");
    // 65535 is the largest value a 16-bit part can hold. It prints in full, and parts that are
    // zero are kept.
    EXPECT_EQ(KH::PackageVersionToString({65535, 0, 10, 0}), "65535.0.10.0");
}

TEST(AppInformation, FromACachedRecordOnlyWhileThatVersionIsInstalled)
{
    TestPhone phone;
    installNotes(phone);
    const auto cached = KH::GetAppInfoCached(*KH::GetPackageByFamilyName(notesFamily));
    ASSERT_TRUE(cached);
    // These bytes differ from the logo file on the phone, so the check below can tell a logo
    // carried over from the cached record from one read again.
    cached->setLogo(QByteArray("kept logo"));

    const auto info = wait(KH::GetAppInfoAsync(cached));
    ASSERT_TRUE(info);
    EXPECT_EQ(info->DataFolder(), notesData);
    EXPECT_EQ(info->Logo(), "kept logo");
    EXPECT_EQ(info->Publisher(), "Orvane Labs");
    EXPECT_EQ(info->Version(), "1.0.0.0");

    // Without its data folder the record still comes, with none: no validity test runs.
    std::filesystem::remove_all(phone.dir().path() / onPhone(notesData));
    EXPECT_EQ(KH::GetAppInfo(*cached)->DataFolder(), "");

    // Updated: the cached version is gone, the new package gives the new record.
    Appx updated;
    updated.version = QStringLiteral("1.1.0.0");
    installNotes(phone, true, updated);
    // The family is still installed, but the record's full name says 1.0.0.0. The match goes by
    // full name, so nothing is found.
    Karvello::AppInfoCached stale(notesFamily, false);
    stale.setFullName(notesFullName);
    EXPECT_FALSE(KH::GetAppInfo(stale));
    const auto fresh = KH::GetAppInfo(*KH::GetPackageByFamilyName(notesFamily));
    ASSERT_TRUE(fresh);
    EXPECT_EQ(fresh->FullName(), "Orvane.Notes_1.1.0.0_arm__19dac5m78p6ew");
    EXPECT_FALSE(wait(KH::GetAppInfoAsync(nullptr)));
}

TEST(AppInformation, LaunchingHandsTheFirstListEntryToTheLauncher)
{
    TestPhone phone;
    installNotes(phone);
    testing_support::RecordingLauncher launcher;
    platform::Launcher::setCurrent(&launcher);
    const auto record = KH::GetAppInfoCached(*KH::GetPackageByFamilyName(notesFamily));
    ASSERT_TRUE(record);

    EXPECT_TRUE(KH::Package_Launch(record.get()));
    EXPECT_EQ(launcher.launched, QStringList{QStringLiteral("Orvane Notes")});

    launcher.answer = false;
    EXPECT_FALSE(KH::Package_Launch(record.get())) << "nothing took the request: the caller tells the user";
    EXPECT_FALSE(KH::Package_Launch(nullptr));
    EXPECT_FALSE(KH::Package_Launch(std::optional<platform::Package>()));
    // One accepted and one refused request make two. The null record and the empty package return
    // false without reaching the launcher.
    EXPECT_EQ(launcher.launched.size(), 2);
    // The launcher is a local of this test, so the shared pointer to it is cleared before it is
    // destroyed.
    platform::Launcher::setCurrent(nullptr);
}
