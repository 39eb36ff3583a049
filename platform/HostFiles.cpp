/*
 * Lists, finds, deletes and syncs items on the host's file system through system calls. The
 * functions for whole folders open the top one by path and pass its descriptor to recursive
 * helpers, which reach each child relative to its parent's descriptor, so a parent renamed
 * meanwhile does not send them elsewhere. The shown path travels beside it to name the item in
 * errors, and failed calls become typed errors through throwErrno.
 */
#include "HostFiles.h"

#include "PhonePaths.h"

#include <QFile>

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::host {

namespace {

// With these flags, a name that has become a link or a file since it was listed makes the open
// fail instead of leading into another folder.
constexpr int kDirectoryFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

Kind kindOf(mode_t mode)
{
    if (S_ISREG(mode))
        return Kind::File;
    if (S_ISDIR(mode))
        return Kind::Folder;
    return Kind::Other;
}

QString child(const QString& shown, const QString& name)
{
    return join(shown, name, isPhonePath(shown));
}

Fd openFolder(int at, const char* path, const QString& shown)
{
    Fd fd(::openat(at, path, kDirectoryFlags));
    if (!fd)
        throwErrno(QStringLiteral("Cannot open the folder"), shown, errno);
    return fd;
}

// The entries of the open folder fd; fd stays open.
std::vector<Entry> readEntries(int fd, const QString& shown)
{
    // closedir closes the descriptor given to fdopendir, so the listing gets a copy and fd stays
    // usable for the *at calls. Both share one read position: a second listing of the same fd
    // would start where the first ended.
    Fd copy(::fcntl(fd, F_DUPFD_CLOEXEC, 0));
    DIR* dir = copy ? ::fdopendir(copy.get()) : nullptr;
    if (!dir)
        throwErrno(QStringLiteral("Cannot list the folder"), shown, errno);
    copy.release();
    std::vector<Entry> result;
    // readdir answers null both at the end and on failure, and only errno tells them apart. It is
    // cleared before each call because the work in the loop may set it.
    errno = 0;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string raw = entry->d_name;
        if (raw != "." && raw != "..") {
            Kind kind = entry->d_type == DT_REG ? Kind::File : entry->d_type == DT_DIR ? Kind::Folder : Kind::Other;
            struct stat st{};
            // Some file systems do not fill in d_type, so the kind is looked up; if that fails
            // too, the entry stays Other.
            if (entry->d_type == DT_UNKNOWN && ::fstatat(fd, raw.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0)
                kind = kindOf(st.st_mode);
            result.push_back({raw, QFile::decodeName(QByteArray::fromStdString(raw)), kind});
        }
        errno = 0;
    }
    const int err = errno;
    ::closedir(dir);
    if (err != 0)
        throwErrno(QStringLiteral("Cannot list the folder"), shown, err);
    return result;
}

void removeContents(int fd, const QString& shown)
{
    // The listing is complete before the first deletion, so removing entries cannot disturb the
    // reading. Each subfolder is emptied before its own unlinkat, since AT_REMOVEDIR takes only
    // empty folders; a link is Other and is unlinked itself.
    for (const Entry& entry : readEntries(fd, shown)) {
        const QString path = child(shown, entry.name);
        if (entry.kind == Kind::Folder)
            removeContents(openFolder(fd, entry.raw.c_str(), path).get(), path);
        if (::unlinkat(fd, entry.raw.c_str(), entry.kind == Kind::Folder ? AT_REMOVEDIR : 0) != 0)
            throwErrno(QStringLiteral("Cannot delete"), path, errno);
    }
}

void syncFd(int fd, const QString& shown)
{
    if (::fsync(fd) != 0)
        throwErrno(QStringLiteral("Cannot write to the disk"), shown, errno);
}

void syncContents(int fd, const QString& shown)
{
    for (const Entry& entry : readEntries(fd, shown)) {
        const QString path = child(shown, entry.name);
        if (entry.kind == Kind::Folder) {
            syncContents(openFolder(fd, entry.raw.c_str(), path).get(), path);
        } else if (entry.kind == Kind::File) {
            // O_NONBLOCK keeps the open from waiting if a pipe has taken the name since the
            // listing.
            Fd file(::openat(fd, entry.raw.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
            if (!file)
                throwErrno(QStringLiteral("Cannot open the file"), path, errno);
            syncFd(file.get(), path);
        }
    }
    // The folder comes after its content; its own sync covers the names it holds, not the data of
    // the files.
    syncFd(fd, shown);
}

} // namespace

std::filesystem::path toHost(const QString& name)
{
    return std::filesystem::path(QFile::encodeName(name).toStdString());
}

QString fromHost(const std::filesystem::path& path)
{
    return QFile::decodeName(QByteArray::fromStdString(path.native()));
}

QString join(const QString& parent, const QString& name, bool phone)
{
    const QChar separator = phone ? QLatin1Char('\\') : QLatin1Char('/');
    // A parent that already ends in the separator gets no second one: "/" and "a" give "/a", not
    // "//a".
    return parent.endsWith(separator) ? parent + name : parent + separator + name;
}

Error errnoError(const QString& what, const QString& path, int err)
{
    // Raising and catching the error leaves throwErrno as the one place that turns an errno value
    // into a kind and reason, so returned and thrown errors agree.
    try {
        throwErrno(what, path, err);
    } catch (const Error& error) {
        return error;
    }
}

Fd::~Fd()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

std::optional<Kind> kindAt(const std::filesystem::path& path, const QString& shown)
{
    struct stat st{};
    if (::lstat(path.c_str(), &st) == 0)
        return kindOf(st.st_mode);
    // ENOTDIR means that a part of the path before the last is not a folder, as in "a.txt/b", so
    // nothing can be there either.
    if (errno == ENOENT || errno == ENOTDIR)
        return std::nullopt;
    throwErrno(QStringLiteral("Cannot read the properties"), shown, errno);
}

std::vector<Entry> entries(const std::filesystem::path& folder, const QString& shown)
{
    return readEntries(openFolder(AT_FDCWD, folder.c_str(), shown).get(), shown);
}

std::optional<Entry> findEntry(const std::filesystem::path& folder, const QString& shown, const QString& name,
                               bool caseless)
{
    const std::filesystem::path exact = toHost(name);
    // An exact match needs no listing. A link at the exact name does not end the search: when
    // caseless, an item spelled in another case can still be found.
    if (const auto kind = kindAt(folder / exact, child(shown, name)); kind && *kind != Kind::Other)
        return Entry{exact.native(), name, *kind};
    if (!caseless)
        return std::nullopt;
    std::optional<Entry> found;
    for (Entry& entry : entries(folder, shown)) {
        if (entry.kind != Kind::Other && entry.name.compare(name, Qt::CaseInsensitive) == 0 &&
            (!found || entry.name < found->name))
            found = std::move(entry);
    }
    return found;
}

void removeItem(const std::filesystem::path& path, const QString& shown)
{
    const auto kind = kindAt(path, shown);
    // A missing item is an error here, so a caller that does not mind its absence has to check
    // first or use removeQuietly.
    if (!kind)
        throwErrno(QStringLiteral("Cannot delete"), shown, ENOENT);
    if (*kind == Kind::Folder) {
        removeContents(openFolder(AT_FDCWD, path.c_str(), shown).get(), shown);
        if (::rmdir(path.c_str()) != 0)
            throwErrno(QStringLiteral("Cannot delete the folder"), shown, errno);
    } else if (::unlink(path.c_str()) != 0) {
        throwErrno(QStringLiteral("Cannot delete"), shown, errno);
    }
}

void removeQuietly(const std::filesystem::path& path) noexcept
{
    try {
        removeItem(path, {});
    } catch (...) {
    }
}

void syncItem(const std::filesystem::path& path, const QString& shown)
{
    // A link at path itself makes this open fail, whereas syncTree passes over the links it meets
    // inside the folder.
    Fd fd(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (!fd)
        throwErrno(QStringLiteral("Cannot open"), shown, errno);
    syncFd(fd.get(), shown);
}

void syncTree(const std::filesystem::path& folder, const QString& shown)
{
    syncContents(openFolder(AT_FDCWD, folder.c_str(), shown).get(), shown);
}

} // namespace platform::host
