// Which packages count as valid, and what the test found of those that do not.
#include "PhoneApps.h"

#include "engine/PackageValidity.h"

#include <gtest/gtest.h>

using namespace testing_support;
namespace KH = Karvello::KarvelloHelper;

TEST(Validity, AValidPackageHasLocationEntryAndDataFolder)
{
    TestPhone phone;
    installNotes(phone);
    const KH::PackageInfo info = KH::getPackageInfo(*KH::GetPackageByFamilyName(notesFamily));
    EXPECT_TRUE(info.IsValid);
    EXPECT_EQ(info.installedLocation, notesLocation);
    EXPECT_EQ(info.localData, notesData);
    ASSERT_TRUE(info.DisplayInfo);
    EXPECT_EQ(info.DisplayInfo->displayName, "Orvane Notes");
    EXPECT_FALSE(info.isLegacyApp);

    installWeather(phone);
    const KH::PackageInfo legacy = KH::getPackageInfo(*KH::GetPackageByFamilyName(weatherName));
    EXPECT_TRUE(legacy.IsValid);
    EXPECT_TRUE(legacy.isLegacyApp);
    EXPECT_EQ(legacy.localData, weatherData);
}

TEST(Validity, WhatTheTestKeepsOfAnInvalidPackage)
{
    TestPhone phone;
    installWeather(phone, false);
    const KH::PackageInfo noData = KH::getPackageInfo(*KH::GetPackageByFamilyName(weatherName));
    EXPECT_FALSE(noData.IsValid);
    EXPECT_EQ(noData.installedLocation, weatherLocation);
    EXPECT_EQ(noData.localData, "");
    ASSERT_TRUE(noData.DisplayInfo);
    EXPECT_EQ(noData.DisplayInfo->displayName, "Tarnwick Weather");
    EXPECT_TRUE(noData.isLegacyApp);

    Appx offTheList;
    offTheList.visualAttributes = QStringLiteral(R"(AppListEntry="none" Square44x44Logo="Assets\Logo.png")");
    installNotes(phone, true, offTheList);
    const KH::PackageInfo noEntry = KH::getPackageInfo(*KH::GetPackageByFamilyName(notesFamily));
    EXPECT_FALSE(noEntry.IsValid);
    EXPECT_EQ(noEntry.installedLocation, notesLocation);
    EXPECT_FALSE(noEntry.localData);
    EXPECT_FALSE(noEntry.DisplayInfo);
    EXPECT_FALSE(noEntry.isLegacyApp);

    platform::Package nameless = *KH::GetPackageByFamilyName(notesFamily);
    nameless.appListEntries.push_back({});
    EXPECT_FALSE(KH::isValid(nameless));
    EXPECT_FALSE(KH::getPackageInfo(nameless).DisplayInfo);
    EXPECT_FALSE(KH::getPackageInfo(platform::Package()).installedLocation);
}

TEST(Validity, ValidListingsKeepTheListingsOrder)
{
    TestPhone phone;
    installNotes(phone);
    installWeather(phone);
    // A third application without a data folder.
    Appx mail;
    mail.name = QStringLiteral("Orvane.Mail");
    phone.write("U/Programs/WindowsApps/Mail/AppxManifest.xml", mail.xml());

    QStringList lazy, eager;
    for (const platform::Package& package : KH::GetValidInstalledPackages(true))
        lazy << package.id.familyName;
    for (const platform::Package& package : KH::GetValidInstalledPackagesAsync(true))
        eager << package.id.familyName;
    EXPECT_EQ(lazy, QStringList({notesFamily, weatherName}));
    EXPECT_EQ(eager, lazy);
    QStringList modern;
    for (const platform::Package& package : KH::GetValidInstalledPackagesAsync(false))
        modern << package.id.familyName;
    EXPECT_EQ(modern, QStringList({notesFamily}));
}
