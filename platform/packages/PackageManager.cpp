#include "PackageManager.h"

#include "Manifests.h"

#include "../Storage.h"

#include <QHash>

#include <array>

namespace platform::PackageManager {
namespace {

constexpr std::array modernRoots = {u"U:\\Programs\\WindowsApps", u"C:\\Data\\Programs\\WindowsApps",
                                    u"D:\\WindowsApps"};
constexpr std::array legacyRoots = {u"U:\\Programs", u"C:\\Data\\Programs", u"D:\\WPSystem\\Apps"};

bool isLegacyFolderName(const QString& name)
{
    return name.size() > 2 && name.startsWith(QLatin1Char('{')) && name.endsWith(QLatin1Char('}'));
}

// The packages read from the folders of the roots, in root order and then ordinal name order.
template <typename Roots, typename Read>
void readRoots(const Roots& roots, bool legacy, Read read, std::vector<Package>& packages)
{
    for (const char16_t* root : roots) {
        const std::optional<StorageFolder> folder = StorageFolder::tryFromPath(QString::fromUtf16(root));
        if (!folder)
            continue;
        for (const StorageFolder& candidate : folder->folders()) {
            if (legacy && !isLegacyFolderName(candidate.name()))
                continue;
            if (std::optional<Package> package = read(candidate))
                packages.push_back(std::move(*package));
        }
    }
}

// What makes two packages versions of one installed thing: the family and the type, and for
// frameworks and resource packages, which install side by side, also architecture and resource id.
QString installKey(const Package& package)
{
    QString key = package.id.familyName.toCaseFolded() + QLatin1Char('|') + QString::number(quint32(package.type));
    if (package.type == PackageType::Framework || package.type == PackageType::Resource)
        key += QLatin1Char('|') + architectureText(package.id.architecture) + QLatin1Char('|') +
               package.id.resourceId.toCaseFolded();
    return key;
}

// Each package that is installed, once: of two versions the newer, of two equal ones the first found.
std::vector<Package> installed(std::vector<Package> found)
{
    std::vector<Package> packages;
    QHash<QString, size_t> positions;
    for (Package& package : found) {
        const QString key = installKey(package);
        const auto position = positions.constFind(key);
        if (position == positions.cend()) {
            positions.insert(key, packages.size());
            packages.push_back(std::move(package));
        } else if (packages[*position].id.version < package.id.version) {
            packages[*position] = std::move(package);
        }
    }
    return packages;
}

std::vector<Package> readPackages(bool modern, bool legacy)
{
    std::vector<Package> found;
    if (modern)
        readRoots(modernRoots, false, Manifests::readModernPackage, found);
    if (legacy)
        readRoots(legacyRoots, true, Manifests::readLegacyPackage, found);
    return installed(std::move(found));
}

} // namespace

std::vector<Package> findPackagesForUser()
{
    return readPackages(true, false);
}

std::vector<Package> findPackagesForUserWithPackageTypes(PackageTypes types)
{
    const bool modern = (types & ~PackageTypes(PackageType::Xap)).toInt() != 0;
    std::vector<Package> packages = readPackages(modern, types.testFlag(PackageType::Xap));
    std::erase_if(packages, [types](const Package& package) { return !types.testFlag(package.type); });
    return packages;
}

std::optional<Package> findPackageForUser(const QString& fullName)
{
    if (fullName.isEmpty())
        return std::nullopt;
    for (Package& package : readPackages(true, true)) {
        if (package.id.fullName.compare(fullName, Qt::CaseInsensitive) == 0)
            return std::move(package);
    }
    return std::nullopt;
}

Package currentPackage()
{
    Package package;
    package.id.name = QStringLiteral("Karvello Desktop");
    package.id.publisher = QStringLiteral("CN=Karvello");
    package.id.publisherId = publisherId(package.id.publisher);
    package.id.version = PackageVersion{KARVELLO_PACKAGE_VERSION};
    package.id.architecture = ProcessorArchitecture::Neutral;
    package.id.familyName = package.id.name + QLatin1Char('_') + package.id.publisherId;
    package.id.fullName = package.id.name + QLatin1Char('_') + package.id.version.toString() +
                          QStringLiteral("_neutral__") + package.id.publisherId;
    package.publisherDisplayName = QStringLiteral("Karvello");
    return package;
}

} // namespace platform::PackageManager
