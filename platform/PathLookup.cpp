/*
 * Turns a phone or host path into the item it names on disk. locate rejects malformed input and
 * then chooses by form: a phone path is walked from its drive folder one component at a time,
 * while a host path is resolved by the system. Absence is answered with none; other failures are
 * thrown.
 */
#include "PathLookup.h"

#include "PhonePaths.h"

#include <QRegularExpression>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <sys/stat.h>

namespace platform::host {

namespace {

bool isFolder(const std::filesystem::path& path)
{
    struct stat st{};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The drive's folder below the phone folder, exact letter first, then ignoring case. The drive folder
// itself may be a link to a mount point; it is followed.
std::optional<Located> locateDrive(QChar letter)
{
    const auto root = realPath(phoneRoot(), {});
    if (!root)
        return std::nullopt;
    // The letter as given comes first without consulting the listing. For "c:\" the candidates are
    // "c" and then, if the listing has it, "C"; the drive is shown with the letter of the folder
    // that was found.
    std::vector<QString> names{QString(letter)};
    std::vector<QString> others;
    for (const Entry& entry : entries(*root, fromHost(*root))) {
        if (entry.name != names.front() && entry.name.compare(names.front(), Qt::CaseInsensitive) == 0)
            others.push_back(entry.name);
    }
    std::sort(others.begin(), others.end());
    names.insert(names.end(), others.begin(), others.end());
    for (const QString& name : names) {
        const QString shown = name + QStringLiteral(":\\");
        if (const auto drive = realPath(*root / toHost(name), shown); drive && isFolder(*drive))
            return Located{shown, *drive, Kind::Folder, true};
    }
    return std::nullopt;
}

std::optional<Located> locatePhone(const QString& path)
{
    auto located = locateDrive(path.front());
    if (!located)
        return std::nullopt;
    static const QRegularExpression separators(QStringLiteral("[\\\\/]"));
    // mid(3) drops the drive, as in "C:\", and empty parts are skipped, so "C:\a\\b/" walks "a"
    // and "b". A bare "C:\" has no components and gives the drive itself.
    const QStringList components = path.mid(3).split(separators, Qt::SkipEmptyParts);
    for (const QString& component : components) {
        // Only a folder can be descended into, and refusing ".." keeps the walk from climbing out
        // of the drive's folder.
        if (located->kind != Kind::Folder || component == QLatin1String(".") || component == QLatin1String(".."))
            return std::nullopt;
        const auto entry = findEntry(located->host, located->shown, component, true);
        if (!entry)
            return std::nullopt;
        located->host /= entry->raw;
        located->shown = join(located->shown, entry->name, true);
        located->kind = entry->kind;
    }
    return located;
}

std::optional<Located> locateHost(const QString& path)
{
    const std::filesystem::path given = toHost(path);
    if (const auto real = realPath(given, path); real && isFolder(*real))
        return Located{fromHost(*real), *real, Kind::Folder, false};
    // Not a folder: the last component is taken as it stands, a file is never reached through a link.
    const std::filesystem::path name = given.filename();
    // A path that ends in a slash has an empty last component, so "/a/f.txt/" does not find the
    // file "/a/f.txt".
    if (name.empty() || name == "." || name == "..")
        return std::nullopt;
    // Links are followed in the parent only: if "/a/x" links to "/b", then "/a/x/f.txt" is located
    // as "/b/f.txt".
    const auto parent = realPath(given.parent_path(), path);
    if (!parent)
        return std::nullopt;
    const std::filesystem::path host = *parent / name;
    const auto kind = kindAt(host, path);
    if (!kind || *kind == Kind::Other)
        return std::nullopt;
    return Located{fromHost(host), host, *kind, false};
}

} // namespace

std::optional<std::filesystem::path> realPath(const std::filesystem::path& path, const QString& shown)
{
    char buffer[PATH_MAX];
    if (::realpath(path.c_str(), buffer))
        return std::filesystem::path(buffer);
    // A missing component, a file used as a folder and a loop of links all count as absence.
    if (errno == ENOENT || errno == ENOTDIR || errno == ELOOP)
        return std::nullopt;
    throwErrno(QStringLiteral("Cannot find the path"), shown, errno);
}

std::optional<Located> locate(const QString& path)
{
    // Tested before either form is looked up, since a system call would read the path only up to
    // the NUL.
    if (path.contains(QChar(0)))
        throw Error(ErrorKind::InvalidName, QStringLiteral("The path is not valid"), path);
    if (isPhonePath(path))
        return locatePhone(path);
    if (!path.startsWith(QLatin1Char('/')))
        throw Error(ErrorKind::InvalidArgument, QStringLiteral("The path is neither a phone path nor absolute"), path);
    return locateHost(path);
}

} // namespace platform::host
