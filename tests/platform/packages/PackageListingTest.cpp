// Which packages the listings give: installed versions, types, the drives, lookups by full name.
#include "TestPhone.h"

#include "platform/packages/PackageManager.h"

#include <gtest/gtest.h>

using namespace platform;
using testing_support::Appx;
using testing_support::TestPhone;
using testing_support::wmAppManifest;

namespace {

// Keeps the order of the listing, so comparing the result checks the order as well as the members.
QStringList fullNames(const std::vector<Package>& packages)
{
    QStringList names;
    for (const Package& package : packages)
        names << package.id.fullName;
    return names;
}

// Sets the version alone. Name, publisher and architecture keep the defaults of Appx, so manifests
// made with it differ in version only and belong to one family.
Appx version(const QString& text)
{
    Appx appx;
    appx.version = text;
    return appx;
}

// Full name of a default Appx at the given version. The last part is the publisherId of "CN=Orvane
// Labs", so it must change together with the default publisher; the two underscores before it
// enclose an empty resource id.
QString notesFullName(const QString& version)
{
    return "Orvane.Notes_" + version + "_arm__19dac5m78p6ew";
}

} // namespace

// The newest version is the installed one, wherever it lies; the others are not installed at all.
TEST(PackageListing, NewerVersionOfAFamilyIsInstalled)
{
    TestPhone phone;
    phone.write("U/Programs/WindowsApps/Notes.1/AppxManifest.xml", version("1.10.0.0").xml());
    phone.write("C/Data/Programs/WindowsApps/Notes.2/AppxManifest.xml", version("1.9.0.0").xml());
    phone.write("D/WindowsApps/Notes.3/AppxManifest.xml", version("1.10.0.2").xml());
    // The same product id stands in upper case here and in lower case on D. The two must count as
    // one family, or both would be listed.
    phone.write("C/Data/Programs/{AAAAAAAA-0000-4000-8000-000000000001}/WMAppManifest.xml",
                wmAppManifest("{AAAAAAAA-0000-4000-8000-000000000001}", "Old", "1.0.0.0"));
    phone.write("D/WPSystem/Apps/{aaaaaaaa-0000-4000-8000-000000000001}/WMAppManifest.xml",
                wmAppManifest("{aaaaaaaa-0000-4000-8000-000000000001}", "New", "1.1.0.0"));

    const std::vector<Package> packages =
        PackageManager::findPackagesForUserWithPackageTypes(PackageType::Main | PackageType::Xap);
    // Modern packages come before legacy ones. A legacy full name is the product id in lower case
    // without its braces, then an underscore and the version.
    EXPECT_EQ(fullNames(packages),
              QStringList({notesFullName("1.10.0.2"), "aaaaaaaa-0000-4000-8000-000000000001_1.1.0.0"}));
    EXPECT_EQ(packages[0].installedLocation, "D:\\WindowsApps\\Notes.3");
    EXPECT_EQ(packages[1].appListEntries.at(0).displayName, "New");

    // An older version is not found even by its exact full name, though its manifest is still on
    // the disk.
    EXPECT_FALSE(PackageManager::findPackageForUser(notesFullName("1.9.0.0")));
    // Upper-casing the whole name shows that the lookup ignores case.
    const std::optional<Package> found = PackageManager::findPackageForUser(notesFullName("1.10.0.2").toUpper());
    ASSERT_TRUE(found);
    EXPECT_EQ(found->installedLocation, "D:\\WindowsApps\\Notes.3");
    EXPECT_TRUE(PackageManager::findPackageForUser("aaaaaaaa-0000-4000-8000-000000000001_1.1.0.0"));
    // An empty name finds nothing.
    EXPECT_FALSE(PackageManager::findPackageForUser(QString()));
}

// The package types are told apart by the manifest, not the folder: all four modern packages lie
// in the same WindowsApps folder.
TEST(PackageListing, TypesAndThePlainListing)
{
    TestPhone phone;
    Appx app;
    Appx framework;
    framework.name = QStringLiteral("Tessaline.Runtime.2");
    framework.properties = QStringLiteral("<Framework>true</Framework>");
    // Copied after name and properties are set, so the two frameworks differ in architecture only
    // and their full names differ in "arm" and "x64".
    Appx frameworkX64 = framework;
    frameworkX64.architecture = QStringLiteral("x64");
    // Has the same name, publisher, version and architecture as `app`; only the ResourcePackage
    // property sets it apart. Both are expected below, so choosing the newest version must not let
    // one push out the other.
    Appx resources = app;
    resources.properties = QStringLiteral("<ResourcePackage>true</ResourcePackage>");
    phone.write("C/Data/Programs/WindowsApps/App/AppxManifest.xml", app.xml());
    phone.write("C/Data/Programs/WindowsApps/Runtime.arm/AppxManifest.xml", framework.xml());
    phone.write("C/Data/Programs/WindowsApps/Runtime.x64/AppxManifest.xml", frameworkX64.xml());
    phone.write("C/Data/Programs/WindowsApps/App.res/AppxManifest.xml", resources.xml());
    phone.write("C/Data/Programs/{BBBBBBBB-0000-4000-8000-000000000002}/WMAppManifest.xml",
                wmAppManifest("{BBBBBBBB-0000-4000-8000-000000000002}", "Legacy"));

    // Compares by folder name, because `app` and `resources` share their identity and could not be
    // told apart by it. The last section of "C:\Data\Programs\WindowsApps\App" is "App".
    const auto locations = [](const std::vector<Package>& packages) {
        QStringList names;
        for (const Package& package : packages)
            names << package.installedLocation.section('\\', -1);
        return names;
    };
    EXPECT_EQ(locations(PackageManager::findPackagesForUserWithPackageTypes(PackageType::Main | PackageType::Xap)),
              QStringList({"App", "{BBBBBBBB-0000-4000-8000-000000000002}"}));
    EXPECT_EQ(locations(PackageManager::findPackagesForUserWithPackageTypes(PackageType::Xap)),
              QStringList({"{BBBBBBBB-0000-4000-8000-000000000002}"}));
    // Frameworks of two architectures are installed side by side.
    EXPECT_EQ(locations(PackageManager::findPackagesForUserWithPackageTypes(PackageType::Framework)),
              QStringList({"Runtime.arm", "Runtime.x64"}));
    // Without a type argument the listing holds main, resource and framework packages but leaves
    // out the legacy one, which has to be asked for with PackageType::Xap.
    EXPECT_EQ(locations(PackageManager::findPackagesForUser()),
              QStringList({"App", "App.res", "Runtime.arm", "Runtime.x64"}));

    // The version in the name is the default of Appx. Asking for x64 must not give the arm
    // framework, which matches in every other part.
    const std::optional<Package> runtime = PackageManager::findPackageForUser(
        "Tessaline.Runtime.2_1.0.0.0_x64__" + publisherId(QStringLiteral("CN=Orvane Labs")));
    ASSERT_TRUE(runtime);
    EXPECT_TRUE(runtime->isFramework());
    const std::vector<Package> resourcePackages =
        PackageManager::findPackagesForUserWithPackageTypes(PackageType::Resource);
    // Stops the test here if the count is wrong, since the next line reads element 0.
    ASSERT_EQ(resourcePackages.size(), 1u);
    EXPECT_TRUE(resourcePackages[0].isResourcePackage());
}

// Only "{...}" folders of the legacy roots hold legacy packages, and only the package folders of the
// drives hold modern ones; a phone without drives has no packages.
TEST(PackageListing, OnlyTheDrivesPackageFoldersAreRead)
{
    // The folder of a new phone holds no drives yet, and the listing must then be empty instead of
    // failing.
    TestPhone phone;
    EXPECT_TRUE(PackageManager::findPackagesForUserWithPackageTypes(PackageType::Main | PackageType::Xap).empty());

    const QByteArray legacy = wmAppManifest("{CCCCCCCC-0000-4000-8000-000000000003}", "Legacy");
    // The manifest is a valid legacy one in both places. Here its folder has no braces; in the
    // next line it lies one level too deep, in Install.
    phone.write("C/Data/Programs/Notes/WMAppManifest.xml", legacy);
    phone.write("C/Data/Programs/{CCCCCCCC-0000-4000-8000-000000000003}/Install/WMAppManifest.xml", legacy);
    // Modern manifests out of place: straight in Programs, in a subfolder other than WindowsApps,
    // one level too deep below WindowsApps, and under Programs on D, where packages belong in
    // D:\WindowsApps.
    phone.write("C/Data/Programs/AppxManifest.xml", Appx().xml());
    phone.write("C/Data/Programs/Other/AppxManifest.xml", Appx().xml());
    phone.write("C/Data/Programs/WindowsApps/Deep/Nested/AppxManifest.xml", Appx().xml());
    phone.write("D/Programs/WindowsApps/OnTheWrongDrive/AppxManifest.xml", Appx().xml());
    EXPECT_TRUE(PackageManager::findPackagesForUserWithPackageTypes(PackageType::Main | PackageType::Xap).empty());
}

// Folder and file names are matched ignoring case, as on the phone.
TEST(PackageListing, NamesOnDiskInAnyLetterCase)
{
    TestPhone phone;
    phone.write("C/data/programs/windowsapps/Notes/appxmanifest.xml", Appx().xml());
    phone.write("C/data/programs/{cccccccc-0000-4000-8000-000000000003}/wmappmanifest.XML",
                wmAppManifest("{CCCCCCCC-0000-4000-8000-000000000003}", "Legacy"));
    const std::vector<Package> packages =
        PackageManager::findPackagesForUserWithPackageTypes(PackageType::Main | PackageType::Xap);
    ASSERT_EQ(packages.size(), 2u);
    // The location carries the names as they are on the disk, not the spelling the code searches
    // with.
    EXPECT_EQ(packages[0].installedLocation, "C:\\data\\programs\\windowsapps\\Notes");
    EXPECT_EQ(packages[1].installedLocation, "C:\\data\\programs\\{cccccccc-0000-4000-8000-000000000003}");
}

TEST(PackageListing, OwnPackageIsNoneOfThePhones)
{
    TestPhone phone;
    // Gives the phone a package, so that the loop at the end has something to compare.
    phone.write("C/Data/Programs/WindowsApps/App/AppxManifest.xml", Appx().xml());
    const Package own = PackageManager::currentPackage();
    EXPECT_FALSE(own.id.familyName.isEmpty());
    // The running application's own package is available through currentPackage alone; a lookup by
    // its full name on the phone finds nothing.
    EXPECT_FALSE(PackageManager::findPackageForUser(own.id.fullName));
    for (const Package& package : PackageManager::findPackagesForUser())
        EXPECT_NE(package.id.familyName.toCaseFolded(), own.id.familyName.toCaseFolded());
}
