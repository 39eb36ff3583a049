// What the package manager reads from one manifest: identity, location, list entries, and which
// manifests it passes over.
#include "TestPhone.h"

#include "platform/packages/PackageManager.h"

#include <gtest/gtest.h>

using namespace platform;
using testing_support::Appx;
using testing_support::TestPhone;
using testing_support::wmAppManifest;

namespace {

const PackageTypes mainAndXap = PackageType::Main | PackageType::Xap;

// The phone is not a parameter, so a test must have its TestPhone in scope and its manifests
// written before calling this. Each call looks at the disk anew, which the loops with a phone per
// round rely on.
std::vector<Package> listed()
{
    return PackageManager::findPackagesForUserWithPackageTypes(mainAndXap);
}

} // namespace

TEST(ManifestReading, ModernIdentityLocationAndEntry)
{
    TestPhone phone;
    Appx appx;
    // Four different parts, so that two exchanged ones would show in the version and in the full
    // name.
    appx.version = QStringLiteral("1.4.2.7");
    phone.write("C/Data/Programs/WindowsApps/Orvane.Notes_1.4.2.7_arm__19dac5m78p6ew/AppxManifest.xml", appx.xml());

    const std::vector<Package> packages = listed();
    ASSERT_EQ(packages.size(), 1u);
    const Package& p = packages[0];
    EXPECT_EQ(p.id.name, "Orvane.Notes");
    EXPECT_EQ(p.id.publisher, "CN=Orvane Labs");
    // Derived from the publisher string, so another publisher in Appx would change this, the
    // family name and the full name together.
    EXPECT_EQ(p.id.publisherId, "19dac5m78p6ew");
    EXPECT_EQ(p.id.version, (PackageVersion{1, 4, 2, 7}));
    EXPECT_EQ(p.id.architecture, ProcessorArchitecture::Arm);
    // The family name is the name and the publisher id; version and architecture are left out, so
    // it stays the same across updates.
    EXPECT_EQ(p.id.familyName, "Orvane.Notes_19dac5m78p6ew");
    // The parts are name, version, architecture, resource id and publisher id. The resource id is
    // empty here, which leaves two underscores in a row.
    EXPECT_EQ(p.id.fullName, "Orvane.Notes_1.4.2.7_arm__19dac5m78p6ew");
    // The phone's folder C becomes the drive C: and slashes become backslashes; callers see device
    // paths, not those of the test directory.
    EXPECT_EQ(p.installedLocation, "C:\\Data\\Programs\\WindowsApps\\Orvane.Notes_1.4.2.7_arm__19dac5m78p6ew");
    EXPECT_EQ(p.publisherDisplayName, "Orvane Labs");
    EXPECT_EQ(p.type, PackageType::Main);
    EXPECT_FALSE(p.isBundle() || p.isFramework() || p.isResourcePackage());
    ASSERT_EQ(p.appListEntries.size(), 1u);
    EXPECT_EQ(p.appListEntries[0].displayName, "Orvane Notes");
    // The entry carries the location itself because its logo paths are relative to the package
    // folder.
    EXPECT_EQ(p.appListEntries[0].installedLocation, p.installedLocation);
}

TEST(ManifestReading, LegacyIdentityLocationAndEntry)
{
    TestPhone phone;
    // Legacy packages are also found on the D drive, under a different folder from the one used on
    // C.
    phone.write("D/WPSystem/Apps/{6F1C2B3A-9D4E-4F70-8A1B-2C3D4E5F6071}/WMAppManifest.xml",
                wmAppManifest(QStringLiteral("{6F1C2B3A-9D4E-4F70-8A1B-2C3D4E5F6071}"),
                              QStringLiteral("Tarnwick Weather"), QStringLiteral("2.1.0.0")));

    const std::vector<Package> packages = listed();
    ASSERT_EQ(packages.size(), 1u);
    const Package& p = packages[0];
    // The product id loses its braces and becomes lower case to serve as the name, while the
    // installed location below keeps the folder's own spelling, braces included.
    EXPECT_EQ(p.id.name, "6f1c2b3a-9d4e-4f70-8a1b-2c3d4e5f6071");
    // A legacy package has no publisher id to append, so family name and name are equal and the
    // full name adds only the version.
    EXPECT_EQ(p.id.familyName, p.id.name);
    EXPECT_EQ(p.id.fullName, "6f1c2b3a-9d4e-4f70-8a1b-2c3d4e5f6071_2.1.0.0");
    EXPECT_EQ(p.id.version, (PackageVersion{2, 1, 0, 0}));
    EXPECT_EQ(p.installedLocation, "D:\\WPSystem\\Apps\\{6F1C2B3A-9D4E-4F70-8A1B-2C3D4E5F6071}");
    EXPECT_TRUE(p.installedLocation.endsWith('}'));
    EXPECT_EQ(p.type, PackageType::Xap);
    EXPECT_TRUE(p.publisherDisplayName.isEmpty());
    ASSERT_EQ(p.appListEntries.size(), 1u);
    EXPECT_EQ(p.appListEntries[0].displayName, "Tarnwick Weather");
    ASSERT_EQ(p.appListEntries[0].logos.size(), 1u);
    EXPECT_EQ(p.appListEntries[0].logos[0].path, "Assets\\ApplicationIcon.png");
}

// "App" is found whether it sits in the root's namespace, in none below a namespaced root, or in a
// document without namespaces.
TEST(ManifestReading, LegacyAppInAnyOfTheFormsPhonesWrite)
{
    // The first three forms put the product id in braces and the last leaves them out; both must
    // give the same name. The last also has a version of two parts, which is accepted here though
    // a modern manifest with one is passed over.
    const char* forms[] = {
        R"(<Deployment xmlns="urn:deployment"><App xmlns="" ProductID="{%1}" Title="T" Version="1.0.0.0"/></Deployment>)",
        R"(<Deployment xmlns="urn:deployment"><App ProductID="{%1}" Title="T" Version="1.0.0.0"/></Deployment>)",
        R"(<d:Deployment xmlns:d="urn:deployment"><d:App ProductID="{%1}" Title="T" Version="1.0.0.0"/></d:Deployment>)",
        R"(<Deployment><App ProductID="%1" Title="T" Version="1.0"/></Deployment>)",
    };
    for (const char* form : forms) {
        SCOPED_TRACE(form);
        // A new phone for each form, or the manifest of the round before could satisfy the checks.
        TestPhone phone;
        const QString guid = QStringLiteral("0A1B2C3D-4E5F-4A6B-8C9D-E0F1A2B3C4D5");
        phone.write("C/Data/Programs/{0A1B2C3D-4E5F-4A6B-8C9D-E0F1A2B3C4D5}/WMAppManifest.xml",
                    QString::fromLatin1(form).arg(guid).toUtf8());
        const std::vector<Package> packages = listed();
        ASSERT_EQ(packages.size(), 1u);
        // The manifest has the id in upper case, so this also covers the change to lower case.
        EXPECT_EQ(packages[0].id.name, guid.toLower());
        EXPECT_EQ(packages[0].appListEntries.at(0).displayName, "T");
    }
}

// Older schema versions put the visual elements in other namespaces and name the logos differently.
TEST(ManifestReading, ModernSchemaVersions)
{
    struct Case {
        // Names the schema in failure messages only; the namespaces and attributes in the manifest
        // decide how it is read.
        const char* schema;
        const char* manifest;
        QString expectedFirstLogo;
    };
    // The small logo has a different attribute in each version: Square44x44Logo, Square30x30Logo
    // or SmallLogo. Each manifest writes it after the larger tile, so coming first in the result
    // depends on which logo it is and not on the order of the attributes.
    const Case cases[] = {
        {"phone 8.1",
         R"(<Package xmlns="http://schemas.microsoft.com/appx/2010/manifest" xmlns:m2="http://schemas.microsoft.com/appx/2013/manifest" xmlns:m3="http://schemas.microsoft.com/appx/2014/manifest">
              <Identity Name="Brindle.Chess" Publisher="CN=Brindle" Version="2.0.1.0" ProcessorArchitecture="neutral"/>
              <Properties><DisplayName>Chess</DisplayName><PublisherDisplayName>Brindle</PublisherDisplayName><Logo>Assets\Store.png</Logo></Properties>
              <Applications><Application Id="x"><m3:VisualElements DisplayName="Brindle Chess" Square150x150Logo="Assets\Tile.png" Square44x44Logo="Assets\Small.png"/></Application></Applications>
            </Package>)",
         QStringLiteral("Assets\\Small.png")},
        {"8.1",
         R"(<Package xmlns="http://schemas.microsoft.com/appx/2010/manifest" xmlns:m2="http://schemas.microsoft.com/appx/2013/manifest">
              <Identity Name="Brindle.Chess" Publisher="CN=Brindle" Version="2.0.1.0"/>
              <Properties><PublisherDisplayName>Brindle</PublisherDisplayName></Properties>
              <Applications><Application Id="x"><m2:VisualElements DisplayName="Brindle Chess" Square150x150Logo="Assets\Tile.png" Square30x30Logo="Assets\Small.png"/></Application></Applications>
            </Package>)",
         QStringLiteral("Assets\\Small.png")},
        {"8.0, no architecture",
         R"(<Package xmlns="http://schemas.microsoft.com/appx/2010/manifest">
              <Identity Name="Brindle.Chess" Publisher="CN=Brindle" Version="2.0.1.0"/>
              <Applications><Application Id="x"><VisualElements DisplayName="Brindle Chess" Logo="Assets\Tile.png" SmallLogo="Assets\Small.png"/></Application></Applications>
            </Package>)",
         QStringLiteral("Assets\\Small.png")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.schema);
        TestPhone phone;
        // The folder is called just Brindle, so the full name checked below has to come from the
        // manifest and not from the folder.
        phone.write("U/Programs/WindowsApps/Brindle/AppxManifest.xml", c.manifest);
        const std::vector<Package> packages = listed();
        ASSERT_EQ(packages.size(), 1u);
        // The first manifest says neutral and the other two give no architecture at all; a missing
        // one is read as neutral.
        EXPECT_EQ(packages[0].id.architecture, ProcessorArchitecture::Neutral);
        EXPECT_EQ(packages[0].id.fullName, "Brindle.Chess_2.0.1.0_neutral__" + publisherId("CN=Brindle"));
        ASSERT_EQ(packages[0].appListEntries.size(), 1u);
        const AppListEntry& entry = packages[0].appListEntries[0];
        EXPECT_EQ(entry.displayName, "Brindle Chess");
        ASSERT_FALSE(entry.logos.empty());
        EXPECT_EQ(entry.logos[0].path, c.expectedFirstLogo);
    }
}

TEST(ManifestReading, NamesThatPointIntoResourcesFallBackToThePackageName)
{
    TestPhone phone;
    Appx appx;
    appx.name = QStringLiteral("Quillmoss.Journal");
    // Texts starting with ms-resource: refer to a string in the package's resources, and so does
    // the @ form with a DLL and a number below. Shown as they are, they would mean nothing to the
    // user.
    appx.displayName = QStringLiteral("ms-resource:AppDisplayName");
    appx.publisherDisplayName = QStringLiteral("ms-resource:PublisherName");
    phone.write("C/Data/Programs/WindowsApps/Quillmoss/AppxManifest.xml", appx.xml());
    phone.write(
        "C/Data/Programs/{11111111-2222-4333-8444-555555555555}/WMAppManifest.xml",
        wmAppManifest(QStringLiteral("{11111111-2222-4333-8444-555555555555}"), QStringLiteral("@AppResLib.dll,-100")));

    const std::vector<Package> packages = listed();
    ASSERT_EQ(packages.size(), 2u);
    // The display name has the identity name to fall back on, while the publisher has no such
    // substitute and is left empty. For the legacy package the fallback is the product id.
    EXPECT_EQ(packages[0].appListEntries.at(0).displayName, "Quillmoss.Journal");
    EXPECT_TRUE(packages[0].publisherDisplayName.isEmpty());
    EXPECT_EQ(packages[1].appListEntries.at(0).displayName, "11111111-2222-4333-8444-555555555555");
}

TEST(ManifestReading, ListEntriesFollowTheApplications)
{
    TestPhone phone;
    // Of the four applications two get an entry: Agent opts out with AppListEntry="none", and
    // Headless has no visual elements to show. The other two keep their order, so Fenlow Now moves
    // up to index 1.
    phone.write("C/Data/Programs/WindowsApps/Fenlow/AppxManifest.xml", R"(<?xml version="1.0"?>
<Package xmlns="http://schemas.microsoft.com/appx/manifest/foundation/windows10" xmlns:uap="http://schemas.microsoft.com/appx/manifest/uap/windows10">
  <Identity Name="Fenlow.Podcasts" Publisher="CN=Fenlow" Version="3.0.0.0" ProcessorArchitecture="x86"/>
  <Applications>
    <Application Id="Player"><uap:VisualElements DisplayName="Fenlow Podcasts" Square44x44Logo="a.png"/></Application>
    <Application Id="Agent"><uap:VisualElements DisplayName="Background" AppListEntry="none" Square44x44Logo="b.png"/></Application>
    <Application Id="Headless"/>
    <Application Id="Widget"><uap:VisualElements DisplayName="Fenlow Now" Square44x44Logo="c.png"/></Application>
  </Applications>
</Package>)");
    // Without an Applications element the manifest is still a valid one, so the package is listed
    // with no entries instead of being passed over.
    phone.write(
        "C/Data/Programs/WindowsApps/NoApps/AppxManifest.xml",
        R"(<Package xmlns="urn:f"><Identity Name="Fenlow.Codecs" Publisher="CN=Fenlow" Version="1.0.0.0"/></Package>)");

    const std::vector<Package> packages = listed();
    ASSERT_EQ(packages.size(), 2u);
    ASSERT_EQ(packages[0].appListEntries.size(), 2u);
    EXPECT_EQ(packages[0].id.architecture, ProcessorArchitecture::X86);
    EXPECT_EQ(packages[0].appListEntries[0].displayName, "Fenlow Podcasts");
    EXPECT_EQ(packages[0].appListEntries[1].displayName, "Fenlow Now");
    // Listed, for the caller to find it has no entry.
    EXPECT_EQ(packages[1].id.name, "Fenlow.Codecs");
    EXPECT_TRUE(packages[1].appListEntries.empty());
}

// Each of these sits beside a good package and is passed over; the listing still works.
TEST(ManifestReading, ManifestsThatDoNotReadAsOneArePassedOver)
{
    Appx good;
    // Each copy changes one field of the good manifest, so that field alone is the reason for
    // passing it over.
    Appx escapingName = good;
    escapingName.name = QStringLiteral(R"(..\..\..\Users\Public)");
    Appx spacedName = good;
    spacedName.name = QStringLiteral("Karvello Desktop");
    Appx shortVersion = good;
    // A modern version must have all four parts.
    shortVersion.version = QStringLiteral("1.0");
    Appx bigVersion = good;
    // Each part has to fit in 16 bits, so 65535 is the largest and 65536 is just past it.
    bigVersion.version = QStringLiteral("1.0.0.65536");
    Appx oddArchitecture = good;
    // An unknown architecture is refused, unlike a missing one, which is read as neutral.
    oddArchitecture.architecture = QStringLiteral("sparc");
    Appx noPublisher = good;
    // Without a publisher there is nothing to derive the publisher id from, and so no family name
    // or full name.
    noPublisher.publisher = QString();
    const QByteArray full = good.xml();

    // The case with trailing garbage starts with a complete good manifest, so the reader may
    // accept a package only after reaching the end of the document without an error. The foreign
    // Identity has the right local name, so the namespace must be compared too, which is stricter
    // than the treatment of a legacy App.
    const std::pair<const char*, QByteArray> bad[] = {
        {"empty", QByteArray()},
        {"not xml", "this is not a manifest"},
        {"truncated", full.left(full.indexOf("<Applications>"))},
        {"trailing garbage", full + "<Package/>"},
        {"other root",
         R"(<Bundle xmlns="urn:b"><Identity Name="Orvane.Notes" Publisher="CN=O" Version="1.0.0.0"/></Bundle>)"},
        {"no identity", R"(<Package xmlns="urn:f"><Properties/></Package>)"},
        {"identity in a foreign namespace",
         R"(<Package xmlns="urn:f" xmlns:x="urn:x"><x:Identity Name="Orvane.Notes" Publisher="CN=O" Version="1.0.0.0"/></Package>)"},
        {"name that leads out of a folder", escapingName.xml()},
        {"name with a space", spacedName.xml()},
        {"version of two parts", shortVersion.xml()},
        {"version part too large", bigVersion.xml()},
        {"unknown architecture", oddArchitecture.xml()},
        {"no publisher", noPublisher.xml()},
        {"legacy manifest without App", R"(<Deployment xmlns="urn:d"><DefaultLanguage code="en-US"/></Deployment>)"},
        {"legacy product id not a GUID", wmAppManifest(QStringLiteral("Tarnwick"), QStringLiteral("T"))},
        {"legacy version not a number", wmAppManifest(QStringLiteral("{11111111-2222-4333-8444-555555555555}"),
                                                      QStringLiteral("T"), QStringLiteral("one"))},
    };
    // All the manifests share one phone, so a bad one that stopped the search would also lose the
    // good package.
    TestPhone phone;
    phone.write("C/Data/Programs/WindowsApps/Good/AppxManifest.xml", full);
    int n = 0;
    for (const auto& [what, manifest] : bad) {
        // Padded to eight digits, the counter serves as the first group of a GUID: 7 becomes
        // 00000007. Each case so gets a folder of its own, and a legacy folder name stays well
        // formed, which leaves the manifest as the only thing wrong.
        const std::string index = QString::number(n++).rightJustified(8, QLatin1Char('0')).toStdString();
        // The label decides the folder and the file name, so a legacy case must keep a label that
        // starts with "legacy"; otherwise its manifest would be written as an AppxManifest.xml.
        if (std::string_view(what).starts_with("legacy"))
            phone.write("C/Data/Programs/{" + index + "-0000-4000-8000-000000000000}/WMAppManifest.xml", manifest);
        else
            phone.write("C/Data/Programs/WindowsApps/Bad" + index + "/AppxManifest.xml", manifest);
    }
    // A folder with no manifest at all, and a manifest that is a folder.
    phone.dir().mkdir("C/Data/Programs/WindowsApps/Empty");
    // The name exists but cannot be read as a file, so finding it in a listing is not enough to
    // count it as a manifest.
    phone.dir().mkdir("C/Data/Programs/WindowsApps/Odd/AppxManifest.xml");

    const std::vector<Package> packages = listed();
    ASSERT_EQ(packages.size(), 1u);
    // Some bad manifests carry the same identity as the good one, so the location, which comes
    // from the folder, is what tells them apart.
    EXPECT_EQ(packages[0].installedLocation, "C:\\Data\\Programs\\WindowsApps\\Good");
}
