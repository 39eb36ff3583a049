/*
 * Gives tests a phone of their own and the manifests to put on it. While a TestPhone lives,
 * KARVELLO_PHONE names its temporary folder, and the destructor puts the earlier state back. The
 * variable belongs to the whole process, so phones that overlap must be destroyed in reverse order
 * of creation. The manifests are filled in from text templates and returned as UTF-8 bytes, ready
 * for TestPhone::write.
 */
#include "TestPhone.h"

namespace testing_support {

TestPhone::TestPhone()
{
    // qgetenv returns an empty value for an unset variable as well as for an empty one, so the
    // flag records which it was. Both must be read before the variable is overwritten.
    m_hadPrevious = qEnvironmentVariableIsSet("KARVELLO_PHONE");
    m_previous = qgetenv("KARVELLO_PHONE");
    qputenv("KARVELLO_PHONE", m_dir.qpath().toLocal8Bit());
}

TestPhone::~TestPhone()
{
    if (m_hadPrevious)
        qputenv("KARVELLO_PHONE", m_previous);
    else
        qunsetenv("KARVELLO_PHONE");
}

QByteArray Appx::xml() const
{
    // All places are filled in one pass, so a "%1" inside a value stays as it is. Only the two
    // display names are escaped; `properties` and `visualAttributes` go in as markup, and the
    // other values must already be valid inside an attribute.
    return QStringLiteral(R"(<?xml version="1.0" encoding="utf-8"?>
<Package xmlns="http://schemas.microsoft.com/appx/manifest/foundation/windows10"
         xmlns:mp="http://schemas.microsoft.com/appx/2014/phone/manifest"
         xmlns:uap="http://schemas.microsoft.com/appx/manifest/uap/windows10" IgnorableNamespaces="uap mp">
  <Identity Name="%1" Publisher="%2" Version="%3" ProcessorArchitecture="%4" />
  <mp:PhoneIdentity PhoneProductId="5b04b775-356b-4aa0-aaf8-6491ffea5611" PhonePublisherId="00000000-0000-0000-0000-000000000000" />
  <Properties>
    <DisplayName>%5</DisplayName>
    <PublisherDisplayName>%6</PublisherDisplayName>
    <Logo>Assets\StoreLogo.png</Logo>
    %7
  </Properties>
  <Applications>
    <Application Id="App" Executable="$targetnametoken$.exe" EntryPoint="App">
      <uap:VisualElements DisplayName="%5" %8 Description="d" BackgroundColor="transparent">
        <uap:DefaultTile Wide310x150Logo="Assets\Wide310x150Logo.png" />
      </uap:VisualElements>
    </Application>
  </Applications>
</Package>
)")
        .arg(name, publisher, version, architecture, displayName.toHtmlEscaped(), publisherDisplayName.toHtmlEscaped(),
             properties, visualAttributes)
        .toUtf8();
}

QByteArray wmAppManifest(const QString& productId, const QString& title, const QString& version,
                         const QString& iconPath)
{
    // Only the title is escaped. The product id goes in as given, so the caller supplies the
    // braces.
    return QStringLiteral(R"(<?xml version="1.0" encoding="utf-8"?>
<Deployment xmlns="http://schemas.microsoft.com/windowsphone/2012/deployment" AppPlatformVersion="8.0">
  <DefaultLanguage xmlns="" code="en-US" />
  <App xmlns="" ProductID="%1" Title="%2" RuntimeType="Silverlight" Version="%3" Genre="apps.normal"
       Author="Tarnwick" Description="d" Publisher="Tarnwick Software" PublisherID="{d1a1e2f3-0000-4000-8000-000000000001}">
    <IconPath IsRelative="true" IsResource="false">%4</IconPath>
    <Capabilities><Capability Name="ID_CAP_NETWORKING" /></Capabilities>
    <Tasks><DefaultTask Name="_default" NavigationPage="MainPage.xaml" /></Tasks>
  </App>
</Deployment>
)")
        .arg(productId, title.toHtmlEscaped(), version, iconPath)
        .toUtf8();
}

} // namespace testing_support
