// Legacy phone packages: "WMAppManifest.xml" of any schema version. Real manifests declare a namespace
// on the root "Deployment" and then write <App xmlns="" ...>, so "App" and what it holds are taken in
// the root's namespace and in none.
#include "ManifestXml.h"
#include "Manifests.h"

#include "../Storage.h"

#include <QUuid>

namespace platform::Manifests {
namespace {

// The phone's application icon is 100 by 100 pixels.
constexpr int legacyIconSize = 100;

struct App {
    QString productId;
    QString title;
    QString version;
    QString iconPath;
};

App readApp(ManifestXml& xml)
{
    App app{xml.attribute(u"ProductID"), xml.attribute(u"Title"), xml.attribute(u"Version"), {}};
    QXmlStreamReader& reader = xml.reader();
    while (reader.readNextStartElement()) {
        if (xml.inRootNamespace() && reader.name() == u"IconPath" && app.iconPath.isEmpty()) {
            // An icon inside the compiled assembly, or at a path outside the package, cannot be read.
            const bool relative =
                xml.attribute(u"IsRelative").compare(QLatin1String("false"), Qt::CaseInsensitive) != 0;
            const bool resource = xml.attribute(u"IsResource").compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
            const QString path = reader.readElementText().trimmed();
            if (relative && !resource)
                app.iconPath = path;
        } else {
            reader.skipCurrentElement();
        }
    }
    return app;
}

} // namespace

std::optional<Package> readLegacyPackage(const StorageFolder& folder)
{
    const std::unique_ptr<ManifestXml> xml = ManifestXml::open(folder, QStringLiteral("WMAppManifest.xml"));
    if (!xml || !xml->enterRoot(u"Deployment"))
        return std::nullopt;

    std::optional<App> app;
    QXmlStreamReader& reader = xml->reader();
    while (reader.readNextStartElement()) {
        if (xml->inRootNamespace() && reader.name() == u"App" && !app)
            app = readApp(*xml);
        else
            reader.skipCurrentElement();
    }
    if (!xml->finish() || !app)
        return std::nullopt;

    const QUuid productId = QUuid::fromString(app->productId.trimmed());
    const std::optional<PackageVersion> version = parseVersion(app->version, 1);
    if (productId.isNull() || !version)
        return std::nullopt;

    Package package;
    package.id.name = productId.toString(QUuid::WithoutBraces).toLower();
    package.id.version = *version;
    package.id.architecture = ProcessorArchitecture::Neutral;
    package.id.familyName = package.id.name;
    package.id.fullName = package.id.name + QLatin1Char('_') + version->toString();
    package.type = PackageType::Xap;
    package.installedLocation = folder.path();

    AppListEntry entry;
    entry.displayName = displayNameOrPackageName(app->title, package.id.name);
    entry.installedLocation = package.installedLocation;
    if (!app->iconPath.isEmpty())
        entry.logos.push_back({app->iconPath, legacyIconSize});
    package.appListEntries.push_back(std::move(entry));
    return package;
}

} // namespace platform::Manifests
