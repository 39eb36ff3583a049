// Modern packages: "AppxManifest.xml" of any schema version. The root "Package" and the elements of
// the package's own vocabulary (Identity, Properties, Applications, Application) stand in the root's
// namespace, whichever it is; "VisualElements" comes in the namespace of the schema version that added
// it (uap, m2, m3, ...) and is taken in any.
#include "ManifestXml.h"
#include "Manifests.h"

#include "../Storage.h"

#include <algorithm>

namespace platform::Manifests {
namespace {

// The attributes as the manifest spells them, unchecked; checkedIdentity() decides whether they
// make a valid package ID.
struct Identity {
    QString name;
    QString publisher;
    QString version;
    QString architecture;
    QString resourceId;
};

// What readProperties() found. The defaults stand for elements that are absent, so a manifest that
// sets neither flag describes a main package.
struct Properties {
    QString publisherDisplayName;
    QString logo;
    bool framework = false;
    bool resourcePackage = false;
};

// One future list entry. The logos stay in order of preference, because AppListEntry::logo() stops
// at the first one that has files in the package.
struct Application {
    QString displayName;
    std::vector<LogoReference> logos;
};

bool isTrue(const QString& text)
{
    const QString value = text.trimmed();
    // The comparison is case-sensitive: "true" and "1" count, while "True" and an empty text are
    // false.
    return value == QLatin1String("true") || value == QLatin1String("1");
}

Identity readIdentity(ManifestXml& xml)
{
    Identity identity{xml.attribute(u"Name"), xml.attribute(u"Publisher"), xml.attribute(u"Version"),
                      xml.attribute(u"ProcessorArchitecture"), xml.attribute(u"ResourceId")};
    // The attributes belong to the current start tag, so they are read before this moves on. It
    // also leaves the reader at the end of Identity, where the caller's loop expects it.
    xml.reader().skipCurrentElement();
    return identity;
}

Properties readProperties(ManifestXml& xml)
{
    Properties properties;
    QXmlStreamReader& reader = xml.reader();
    // Each branch must consume its element whole, by reading its text or skipping it; otherwise
    // the loop would descend into the children and end at the wrong closing tag. When an element
    // is repeated, the last one wins.
    while (reader.readNextStartElement()) {
        if (!xml.inRootNamespace()) {
            reader.skipCurrentElement();
        } else if (reader.name() == u"PublisherDisplayName") {
            properties.publisherDisplayName = reader.readElementText();
        } else if (reader.name() == u"Logo") {
            properties.logo = reader.readElementText();
        } else if (reader.name() == u"Framework") {
            properties.framework = isTrue(reader.readElementText());
        } else if (reader.name() == u"ResourcePackage") {
            properties.resourcePackage = isTrue(reader.readElementText());
        } else {
            reader.skipCurrentElement();
        }
    }
    return properties;
}

// The application's list entry; none when it has no visual elements or stays off the list.
std::optional<Application> readApplication(ManifestXml& xml)
{
    // Logos that can stand for the application in the list, in the order the list prefers them,
    // with the size of each at scale 100.
    static constexpr std::pair<char16_t const*, int> logoAttributes[] = {
        {u"Square44x44Logo", 44},    {u"Square30x30Logo", 30}, {u"SmallLogo", 30},
        {u"Square150x150Logo", 150}, {u"Logo", 150},
    };
    std::optional<Application> application;
    bool listed = true;
    QXmlStreamReader& reader = xml.reader();
    while (reader.readNextStartElement()) {
        // The namespace is deliberately not tested here. Only the first VisualElements counts; a
        // later one is skipped like any other child.
        if (reader.name() == u"VisualElements" && !application) {
            application.emplace();
            application->displayName = xml.attribute(u"DisplayName");
            // Only "none", in any case, hides the application; any other text, an empty one
            // included, keeps it listed. Reading goes on to the end of the element even when it is
            // hidden, so that the caller's reader stands in the right place.
            listed = xml.attribute(u"AppListEntry").compare(QLatin1String("none"), Qt::CaseInsensitive) != 0;
            for (const auto& [attribute, size] : logoAttributes) {
                const QString path = xml.attribute(attribute);
                if (!path.isEmpty())
                    application->logos.push_back({path, size});
            }
        }
        reader.skipCurrentElement();
    }
    if (!listed)
        return std::nullopt;
    return application;
}

std::vector<Application> readApplications(ManifestXml& xml)
{
    std::vector<Application> applications;
    QXmlStreamReader& reader = xml.reader();
    while (reader.readNextStartElement()) {
        // readApplication() consumes the element even when it returns none, so only the other
        // branch has to skip.
        if (xml.inRootNamespace() && reader.name() == u"Application") {
            if (std::optional<Application> application = readApplication(xml))
                applications.push_back(std::move(*application));
        } else {
            reader.skipCurrentElement();
        }
    }
    return applications;
}

// The identity's fields as the manifest schema allows them. The name ends up in folder names on the
// phone (the family name names the data folder), so it may hold nothing but letters, digits, '.' and '-'.
bool isPackageNameText(const QString& text, qsizetype minimum, qsizetype maximum)
{
    // The length is counted in UTF-16 units. A minimum of 0 lets an empty text pass, as the
    // optional resource ID needs. '_' is not allowed, which keeps it free as the separator in the
    // family and full names.
    return text.size() >= minimum && text.size() <= maximum && std::all_of(text.begin(), text.end(), [](QChar c) {
               return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'.' ||
                      c == u'-';
           });
}

std::optional<PackageId> checkedIdentity(const Identity& identity)
{
    // A name of two characters or a resource ID of 31 fails here. The publisher is trimmed only
    // for the emptiness test; its ID is derived from the text as it stands.
    if (!isPackageNameText(identity.name, 3, 50) || !isPackageNameText(identity.resourceId, 0, 30) ||
        identity.publisher.trimmed().isEmpty())
        return std::nullopt;
    const std::optional<PackageVersion> version = parseVersion(identity.version, 4);
    if (!version)
        return std::nullopt;

    // A missing architecture means neutral, but one that matches no known name rejects the package
    // instead of falling back to neutral.
    ProcessorArchitecture architecture = ProcessorArchitecture::Neutral;
    if (!identity.architecture.isEmpty()) {
        static constexpr ProcessorArchitecture known[] = {
            ProcessorArchitecture::X86,     ProcessorArchitecture::Arm,   ProcessorArchitecture::X64,
            ProcessorArchitecture::Neutral, ProcessorArchitecture::Arm64, ProcessorArchitecture::X86OnArm64,
        };
        const auto match = std::find_if(std::begin(known), std::end(known), [&](ProcessorArchitecture a) {
            return architectureText(a).compare(identity.architecture, Qt::CaseInsensitive) == 0;
        });
        if (match == std::end(known))
            return std::nullopt;
        architecture = *match;
    }

    PackageId id;
    id.name = identity.name;
    id.publisher = identity.publisher;
    id.publisherId = publisherId(identity.publisher);
    id.resourceId = identity.resourceId;
    id.version = *version;
    id.architecture = architecture;
    id.familyName = id.name + QLatin1Char('_') + id.publisherId;
    // An empty resource ID still takes its place in the join, so the name then has two underscores
    // in a row: name_version_architecture__publisherId.
    id.fullName =
        QStringList{id.name, id.version.toString(), architectureText(architecture), id.resourceId, id.publisherId}.join(
            QLatin1Char('_'));
    return id;
}

} // namespace

// Gathers the parts in whatever order they stand in the manifest and builds the package only after
// the whole document has been read. No package results without a valid Identity, while missing
// Properties or Applications leave defaults and an empty list.
std::optional<Package> readModernPackage(const StorageFolder& folder)
{
    const std::unique_ptr<ManifestXml> xml = ManifestXml::open(folder, QStringLiteral("AppxManifest.xml"));
    if (!xml || !xml->enterRoot(u"Package"))
        return std::nullopt;

    std::optional<Identity> identity;
    Properties properties;
    std::vector<Application> applications;
    QXmlStreamReader& reader = xml->reader();
    // The first Identity is kept and later ones are skipped, whereas a repeated Properties or
    // Applications replaces what was read before.
    while (reader.readNextStartElement()) {
        if (!xml->inRootNamespace())
            reader.skipCurrentElement();
        else if (reader.name() == u"Identity" && !identity)
            identity = readIdentity(*xml);
        else if (reader.name() == u"Properties")
            properties = readProperties(*xml);
        else if (reader.name() == u"Applications")
            applications = readApplications(*xml);
        else
            reader.skipCurrentElement();
    }
    // The loop above also ends when the XML is malformed, so its end alone does not show that the
    // manifest was read completely.
    if (!xml->finish() || !identity)
        return std::nullopt;
    std::optional<PackageId> id = checkedIdentity(*identity);
    if (!id)
        return std::nullopt;

    Package package;
    package.id = std::move(*id);
    package.type = properties.framework         ? PackageType::Framework
                   : properties.resourcePackage ? PackageType::Resource
                                                : PackageType::Main;
    package.installedLocation = folder.path();
    // A name that refers to the package's resources is not text to show, so the field keeps its
    // default.
    if (!pointsIntoResources(properties.publisherDisplayName))
        package.publisherDisplayName = properties.publisherDisplayName;
    for (Application& application : applications) {
        AppListEntry entry;
        // Uses package.id, which therefore has to be filled before this loop.
        entry.displayName = displayNameOrPackageName(application.displayName, package.id.name);
        entry.installedLocation = package.installedLocation;
        entry.logos = std::move(application.logos);
        // The package's own logo goes last, with a side of 50 at scale 100, so it is used only
        // when none of the application's logos has a file. For an application that names no logos
        // it is the only one.
        if (!properties.logo.isEmpty())
            entry.logos.push_back({properties.logo, 50});
        package.appListEntries.push_back(std::move(entry));
    }
    return package;
}

} // namespace platform::Manifests
