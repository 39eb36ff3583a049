// The publisher's name: the package's own, else the one its manifest names.
#include "PhoneApps.h"

#include "engine/AppInformation.h"
#include "engine/Packages.h"

#include <gtest/gtest.h>

using namespace testing_support;
namespace KH = Karvello::KarvelloHelper;

namespace {

// Shared by packageAt and the manifests written below, so that a package made in memory points at
// the files of the current phone.
const QString location = QStringLiteral("C:\\Data\\Programs\\WindowsApps\\Pkg");

// The package is put together by hand and not looked up, so a test controls exactly what it names.
// Without an argument the publisher is a null string, which sends GetPublisherName to the
// manifest.
platform::Package packageAt(const QString& publisherDisplayName = {})
{
    platform::Package package;
    package.installedLocation = location;
    package.publisherDisplayName = publisherDisplayName;
    return package;
}

} // namespace

// The package and the manifest name different publishers, so the answer shows which of the two was
// used.
TEST(Publisher, TheManifestIsReadOnlyWhenThePackageNamesNone)
{
    TestPhone phone;
    Appx appx;
    appx.publisherDisplayName = QStringLiteral("From the manifest");
    phone.write(onPhone(location) / "AppxManifest.xml", appx.xml());
    EXPECT_EQ(KH::GetPublisherName(packageAt(QStringLiteral("The package's")), false), "The package's");
    EXPECT_EQ(KH::GetPublisherName(packageAt(), false), "From the manifest");
    // A legacy package reads the other manifest, which is not there.
    EXPECT_EQ(KH::GetPublisherName(packageAt(), true), "");
    // A missing manifest has to give an empty string that is not null. The comparison above cannot
    // tell the two apart.
    EXPECT_FALSE(KH::GetPublisherName(packageAt(), true).isNull());
}

// A missing manifest gives "", one that names no publisher gives none, one that does not parse gives "".
TEST(Publisher, WhatEachManifestGives)
{
    // Null means that the manifest was read and names no publisher. Empty means that it is
    // missing, does not parse, or names an empty one.
    const QString none;
    const QString empty = QStringLiteral("");
    // In a legacy manifest App must be a direct child of the root, in no namespace or in the
    // default one, and the first App decides: a second one with a publisher is not consulted. In a
    // modern manifest an element that has left the root's namespace does not count, so Properties
    // with xmlns="" gives none.
    const struct {
        bool legacy;
        const char* manifest; // nullptr: no file
        QString publisher;
    } cases[] = {
        // The form phones write: a namespace on the root, then App in none.
        {true,
         R"(<Deployment xmlns="http://schemas.example.org/phone/2012/deployment" AppPlatformVersion="8.0">
  <DefaultLanguage xmlns="" code="en-US" />
  <App xmlns="" ProductID="{6F1C2B3A-9D4E-4F70-8A1B-2C3D4E5F6071}" Title="T" Publisher="Tarnwick Software" />
</Deployment>)",
         QStringLiteral("Tarnwick Software")},
        {true, R"(<Deployment xmlns="urn:d"><App Publisher="In the root's namespace" /></Deployment>)",
         QStringLiteral("In the root's namespace")},
        {true, R"(<Deployment><App Publisher="No namespaces" /></Deployment>)", QStringLiteral("No namespaces")},
        {true,
         R"(<d:Deployment xmlns:d="urn:d" xmlns="urn:default"><App Publisher="Default namespace" /></d:Deployment>)",
         QStringLiteral("Default namespace")},
        {true, R"(<Deployment xmlns="urn:d"><x:App xmlns:x="urn:other" Publisher="Foreign" /></Deployment>)", none},
        {true, R"(<Deployment><Other><App Publisher="Too deep" /></Other></Deployment>)", none},
        {true, R"(<Deployment><App Title="No publisher" /><App Publisher="Second" /></Deployment>)", none},
        {true, R"(<Deployment><App Publisher="Broken" ></Deployment>)", empty},
        {true, nullptr, empty},
        {false,
         R"(<Package xmlns="urn:p"><Properties><PublisherDisplayName>Orvane Labs</PublisherDisplayName></Properties></Package>)",
         QStringLiteral("Orvane Labs")},
        {false, R"(<Package xmlns="urn:p"><Properties><DisplayName>Notes</DisplayName></Properties></Package>)", none},
        {false,
         R"(<Package xmlns="urn:p"><Properties xmlns=""><PublisherDisplayName>Elsewhere</PublisherDisplayName></Properties></Package>)",
         none},
        {false,
         R"(<Package xmlns="urn:p"><Properties><PublisherDisplayName></PublisherDisplayName></Properties></Package>)",
         empty},
        {false, "not xml", empty},
        {false, nullptr, empty},
    };
    for (const auto& c : cases) {
        TestPhone phone;
        // The folder is made even when there is no manifest, so those rows test a missing file and
        // not a missing location.
        phone.dir().mkdir(onPhone(location));
        // The file name follows the kind of package, as GetPublisherName reads a different
        // manifest for each.
        if (c.manifest)
            phone.write(onPhone(location) / (c.legacy ? "WMAppManifest.xml" : "AppxManifest.xml"), c.manifest);
        const QString publisher = KH::GetPublisherName(packageAt(), c.legacy);
        EXPECT_EQ(publisher, c.publisher) << (c.manifest ? c.manifest : "(none)");
        // Needed next to the comparison above, because Qt treats null and empty strings as equal
        // and the rows marked none and empty would otherwise pass for each other.
        EXPECT_EQ(publisher.isNull(), c.publisher.isNull()) << (c.manifest ? c.manifest : "(none)");
    }
}

// Goes the whole way from an installed package to its record, where the tests above call
// GetPublisherName directly. installWeather passes just the id and the title, so the publisher
// comes from the manifest text that wmAppManifest writes.
TEST(Publisher, ALegacyPackageOnThePhoneGetsItsManifestsPublisher)
{
    TestPhone phone;
    installWeather(phone);
    const auto info = KH::GetAppInfo(*KH::GetPackageByFamilyName(weatherName));
    ASSERT_TRUE(info);
    EXPECT_EQ(info->Publisher(), "Tarnwick Software");
}
