/*
 * Maps phone paths to the host and provides the application's own folders. The cache and data
 * folders are created when asked for, so a caller can write to them at once; the temporary one is
 * also checked for its owner, because its parent is shared. resolvePath leaves the walk through a
 * phone path to host::locate.
 */
#include "PhonePaths.h"

#include "HostFiles.h"
#include "PathLookup.h"

#include <QDir>
#include <QStandardPaths>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

std::filesystem::path dataHome()
{
    return host::toHost(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)) / "Karvello";
}

std::filesystem::path created(const std::filesystem::path& path)
{
    // With an error code the failure can be thrown as the platform's own error; a folder that
    // already exists is no failure.
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (error)
        throwErrno(QStringLiteral("Cannot create the folder"), host::fromHost(path), error.value());
    return path;
}

} // namespace

std::filesystem::path phoneRoot()
{
    const QByteArray phone = qgetenv("KARVELLO_PHONE");
    return phone.isEmpty() ? dataHome() / "phone" : std::filesystem::path(phone.toStdString());
}

bool isPhonePath(const QString& path)
{
    // The size is tested first, so that the three characters may be read. "C:" is too short, "C:/"
    // is enough, and the limit of 128 keeps out letters beyond ASCII.
    return path.size() >= 3 && path[0].isLetter() && path[0].unicode() < 128 && path[1] == QLatin1Char(':') &&
           (path[2] == QLatin1Char('\\') || path[2] == QLatin1Char('/'));
}

std::optional<std::filesystem::path> resolvePath(const QString& path)
{
    if (isPhonePath(path)) {
        const auto located = host::locate(path);
        return located ? std::optional(located->host) : std::nullopt;
    }
    // A host path is converted without being looked up, so a result does not mean that anything
    // exists there.
    if (path.startsWith(QLatin1Char('/')) && !path.contains(QChar(0)))
        return host::toHost(path);
    return std::nullopt;
}

std::filesystem::path localCacheFolder()
{
    return created(host::toHost(QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation)) / "Karvello");
}

std::filesystem::path localDataFolder()
{
    return created(dataHome());
}

// The shared temporary folder is made private to this user; one that someone else made, or a link
// put in its place, is refused rather than written through.
std::filesystem::path temporaryFolder()
{
    const std::filesystem::path path = host::toHost(QDir::tempPath()) / "Karvello";
    const QString shown = host::fromHost(path);
    if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST)
        throwErrno(QStringLiteral("Cannot create the folder"), shown, errno);
    struct stat st{};
    // lstat describes a link itself rather than its target, so a link fails the folder test below.
    if (::lstat(path.c_str(), &st) != 0)
        throwErrno(QStringLiteral("Cannot create the folder"), shown, errno);
    if (!S_ISDIR(st.st_mode) || st.st_uid != ::geteuid())
        throw Error(ErrorKind::AccessDenied, QStringLiteral("The temporary folder belongs to someone else"), shown);
    return path;
}

bool isWithin(const std::filesystem::path& item, const std::filesystem::path& folder)
{
    std::error_code error;
    // weakly_canonical accepts a path whose last parts do not exist yet, so an item can be tested
    // before it is created.
    const std::filesystem::path a = std::filesystem::weakly_canonical(item, error);
    if (error)
        return false;
    const std::filesystem::path b = std::filesystem::weakly_canonical(folder, error);
    if (error)
        return false;
    auto ia = a.begin();
    // Comparing whole components keeps "/a/bc" out of "/a/b", which a comparison of text would let
    // in.
    for (auto ib = b.begin(); ib != b.end(); ++ib, ++ia) {
        // A trailing separator yields an empty last component.
        if (ib->empty())
            continue;
        if (ia == a.end() || *ia != *ib)
            return false;
    }
    return true;
}

} // namespace platform
