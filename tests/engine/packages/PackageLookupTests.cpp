// Finding installed packages by full name, family name and name, and telling their kinds apart.
#include "PhoneApps.h"

#include "engine/Packages.h"

#include "platform/packages/PackageManager.h"

#include <gtest/gtest.h>

using namespace testing_support;
namespace KH = Karvello::KarvelloHelper;

// Names match without regard to case, but they must be complete: a family name without its
// publisher part finds nothing, and neither does a null string.
TEST(PackageLookup, ByFamilyNameNameAndFullName)
{
    TestPhone phone;
    installNotes(phone);
    installWeather(phone);

    for (const QString& family : {notesFamily, notesFamily.toUpper(), notesFamily.toLower()}) {
        const auto found = KH::GetPackageByFamilyName(family);
        ASSERT_TRUE(found) << family.toStdString();
        EXPECT_EQ(found->id.fullName, notesFullName);
    }
    EXPECT_FALSE(KH::GetPackageByFamilyName(QString()));
    EXPECT_FALSE(KH::GetPackageByFamilyName(QStringLiteral("Orvane.Notes")));

    // Braces come off a name that ends with one, then off one that starts with one.
    for (const QString& name :
         {weatherGuid, weatherGuid.toLower(), weatherName + QLatin1Char('}'), weatherName,
          QStringLiteral("{") + weatherName + QStringLiteral("}}"), QStringLiteral("{") + weatherName}) {
        // The name with two closing braces is found too, so more than one can come off the end.
        // "{6f1c...}}" becomes "{6f1c...", and then the opening brace goes, which leaves the bare
        // id.
        const auto found = KH::GetPackageByName(name);
        ASSERT_TRUE(found) << name.toStdString();
        EXPECT_EQ(found->id.fullName, weatherFullName);
    }
    // A closing brace elsewhere stays.
    EXPECT_FALSE(KH::GetPackageByName(weatherGuid + QStringLiteral(" ")));
    EXPECT_FALSE(KH::GetPackageByName(QString()));
    // This lookup takes the name without the publisher part, which the family name lookup above
    // refuses.
    EXPECT_EQ(KH::GetPackageByName(QStringLiteral("ORVANE.NOTES"))->id.familyName, notesFamily);

    EXPECT_EQ(KH::GetPackageByFullName(weatherFullName.toUpper())->installedLocation, weatherLocation);
    EXPECT_FALSE(KH::GetPackageByFullName(QString()));
    EXPECT_FALSE(KH::GetPackageByFullName(QStringLiteral("Orvane.Notes_2.0.0.0_arm__19dac5m78p6ew")));
}

TEST(PackageLookup, ThePlainListingHoldsNoLegacyPackage)
{
    TestPhone phone;
    installNotes(phone);
    installWeather(phone);
    QStringList withLegacy, plain;
    for (const auto& package : KH::GetInstalledPackages(true))
        withLegacy << package.id.fullName;
    for (const auto& package : KH::GetInstalledPackages(false))
        plain << package.id.fullName;
    // The lists are compared in order, so this also fixes that the modern package comes before the
    // legacy one.
    EXPECT_EQ(withLegacy, QStringList({notesFullName, weatherFullName}));
    EXPECT_EQ(plain, QStringList({notesFullName}));
}

TEST(PackageLookup, KindsOfPackages)
{
    TestPhone phone;
    installNotes(phone);
    installWeather(phone);
    const platform::Package notes = *KH::GetPackageByFamilyName(notesFamily);
    const platform::Package weather = *KH::GetPackageByFamilyName(weatherName);
    EXPECT_FALSE(KH::IsLegacyApp(notes));
    EXPECT_TRUE(KH::IsLegacyApp(weather));
    EXPECT_EQ(KH::GetInstalledLocation(weather), weatherLocation);
    // GetInstalledLocation gives the path as text; TryGetInstalledLocation gives a folder object
    // and therefore needs the folder to exist. The two part ways further down, where the path
    // leads nowhere.
    ASSERT_TRUE(KH::TryGetInstalledLocation(weather));
    EXPECT_EQ(KH::TryGetInstalledLocation(weather)->path(), weatherLocation);

    platform::Package nowhere;
    EXPECT_FALSE(KH::GetInstalledLocation(nowhere));
    EXPECT_FALSE(KH::TryGetInstalledLocation(nowhere));
    // The kind is read from the location, so a package without one makes the call throw. Callers
    // that may hold such a package have to check the location first.
    EXPECT_THROW(KH::IsLegacyApp(nowhere), platform::Error);
    // A path is enough to tell the kind: {gone} is on no phone, so no folder can be opened, but
    // the package still counts as legacy.
    nowhere.installedLocation = QStringLiteral("C:\\Data\\Programs\\{gone}");
    EXPECT_FALSE(KH::TryGetInstalledLocation(nowhere));
    EXPECT_TRUE(KH::IsLegacyApp(nowhere));

    EXPECT_TRUE(KH::IsCurrentPackage(platform::PackageManager::currentPackage()));
    EXPECT_FALSE(KH::IsCurrentPackage(notes));
}

TEST(PackageLookup, MainPackagesAreArmOnesAndThoseOfNoOtherKind)
{
    using platform::PackageType;
    using platform::ProcessorArchitecture;
    // Arm is enough for a package of any type listed here. On other architectures the type
    // decides: Main and Xap count, while Bundle, Framework and Resource do not. So a neutral
    // bundle is not a main package, but an Arm bundle is.
    const struct {
        PackageType type;
        ProcessorArchitecture architecture;
        bool main;
    } cases[] = {
        {PackageType::Main, ProcessorArchitecture::X86, true},
        {PackageType::Xap, ProcessorArchitecture::Neutral, true},
        {PackageType::Bundle, ProcessorArchitecture::Neutral, false},
        {PackageType::Framework, ProcessorArchitecture::X64, false},
        {PackageType::Resource, ProcessorArchitecture::Neutral, false},
        {PackageType::Bundle, ProcessorArchitecture::Arm, true},
        {PackageType::Framework, ProcessorArchitecture::Arm, true},
        {PackageType::Resource, ProcessorArchitecture::Arm, true},
    };
    for (const auto& c : cases) {
        platform::Package package;
        package.type = c.type;
        package.id.architecture = c.architecture;
        // The type and architecture are printed as numbers to show which row failed.
        EXPECT_EQ(KH::IsMainPackage(package), c.main) << int(c.type) << " " << int(c.architecture);
    }
}
