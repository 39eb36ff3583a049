/*
 * Finds, lists, creates and deletes the items of a folder. Lookups go through host::findEntry()
 * and listings through host::entries(), and both build children from two names: the one shown to
 * the user and the raw one on the host. Creation has two steps: NameHolders::place() settles the
 * collision option and yields a free name or an existing item, then createFolder() or createFile()
 * makes or wraps it. No lock is held between the steps, so the creating call itself must refuse a
 * name taken in the meantime.
 */
#include "Storage.h"

#include "HostFiles.h"
#include "PathLookup.h"
#include "SafeWrite.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace platform {

namespace {

// The last number tried, which bounds the search in a crowded folder.
constexpr int kMaxUniqueNumber = 10000;

// "name (n).ext" for a file, "name (n)" for a folder.
QString numbered(const QString& name, int n, bool file)
{
    // Just the last dot of a file name splits it, and a leading dot does not count: "a.tar.gz"
    // becomes "a.tar (2).gz", ".profile" becomes ".profile (2)", and a folder "v1.2" becomes "v1.2
    // (2)".
    const qsizetype dot = file ? name.lastIndexOf(QLatin1Char('.')) : -1;
    const qsizetype stem = dot > 0 ? dot : name.size();
    return name.left(stem) + QStringLiteral(" (%1)").arg(n) + name.mid(stem);
}

// Where a new item goes under a collision option: a free name to create, or the existing item to open.
struct Placement {
    QString name;
    std::optional<host::Entry> existing;
};

// Names are matched as lookups match them; a link, pipe or socket holding the exact name also counts.
class NameHolders {
public:
    NameHolders(const std::filesystem::path& folder, const QString& shown, bool phone)
        : m_folder(folder),
          m_shown(shown),
          m_phone(phone)
    {}

    std::optional<host::Entry> item(const QString& name) const
    {
        return host::findEntry(m_folder, m_shown, name, m_phone);
    }
    // Looks for the exact name on the host whatever its kind, which finds the links and special
    // files that item() does not give.
    bool anything(const QString& name) const
    {
        return host::kindAt(m_folder / host::toHost(name), shown(name)).has_value();
    }
    bool taken(const QString& name) const { return item(name) || anything(name); }
    QString shown(const QString& name) const { return host::join(m_shown, name, m_phone); }

    // Returns with `existing` set just for OpenIfExists; otherwise the returned name was free when
    // looked at and the caller has to create it. ReplaceExisting has deleted the old item by the
    // time this returns.
    Placement place(const QString& name, host::Kind kind, CreationCollisionOption option) const
    {
        checkName(name);
        const auto held = item(name);
        // A free name is used as it stands under every option, so GenerateUniqueName adds a number
        // only on a collision.
        if (!held && !anything(name))
            return {name, {}};
        // Errors show the stored spelling, which on a phone path may differ in case from the one
        // asked for.
        const QString path = shown(held ? held->name : name);
        const auto wrongType = [&] {
            return Error(ErrorKind::WrongType,
                         !held                            ? QStringLiteral("A link or special file holds the name")
                         : held->kind == host::Kind::File ? QStringLiteral("A file holds the name")
                                                          : QStringLiteral("A folder holds the name"),
                         path);
        };
        switch (option) {
        case CreationCollisionOption::FailIfExists:
            throw Error(ErrorKind::AlreadyExists, QStringLiteral("An item of this name exists"), path);
        case CreationCollisionOption::OpenIfExists:
            // The item keeps its stored name; the spelling asked for is dropped.
            if (held && held->kind == kind)
                return {held->name, held};
            throw wrongType();
        case CreationCollisionOption::ReplaceExisting:
            // The kind is checked before anything is deleted, so that creating a file never wipes
            // out a folder of that name, nor the reverse.
            if (held && held->kind != kind)
                throw wrongType();
            // The raw name is the one on the disk. With "Photo.jpg" there and "photo.jpg" asked
            // for on a phone path, the first is removed and the new file gets the second spelling.
            if (held)
                host::removeItem(m_folder / held->raw, path);
            // What is left of the exact name is a link, pipe or socket: it goes, its target is left alone.
            if (anything(name))
                host::removeItem(m_folder / host::toHost(name), shown(name));
            return {name, {}};
        case CreationCollisionOption::GenerateUniqueName:
            // Numbering starts at 2, the item already there counting as the first: with "a.txt"
            // and "a (2).txt" present, the result is "a (3).txt". Each candidate passes the same
            // test as the original name, so one differing just in case is skipped where lookups
            // ignore case.
            for (int n = 2; n <= kMaxUniqueNumber; ++n) {
                const QString candidate = numbered(name, n, kind == host::Kind::File);
                if (!taken(candidate))
                    return {candidate, {}};
            }
            throw Error(ErrorKind::AlreadyExists, QStringLiteral("No free name is left"), path);
        }
        // Reached only by a value outside the enumeration, since each case above returns or
        // throws.
        throw Error(ErrorKind::InvalidArgument, QStringLiteral("Unknown collision option"), path);
    }

private:
    std::filesystem::path m_folder;
    // The folder's path as the user sees it, used for messages; m_folder is the one for file
    // system calls.
    QString m_shown;
    bool m_phone;
};

} // namespace

StorageFolder StorageFolder::fromPath(const QString& path)
{
    const auto located = host::locate(path);
    if (!located)
        throw Error(ErrorKind::NotFound, QStringLiteral("The folder does not exist"), path);
    if (located->kind != host::Kind::Folder)
        throw Error(ErrorKind::WrongType, QStringLiteral("A file holds the path of the folder"), located->shown);
    return StorageFolder(located->shown, located->host, located->phone);
}

std::optional<StorageFolder> StorageFolder::tryFromPath(const QString& path)
{
    const auto located = host::locate(path);
    if (!located || located->kind != host::Kind::Folder)
        return std::nullopt;
    return StorageFolder(located->shown, located->host, located->phone);
}

std::optional<StorageFolder::Item> StorageFolder::tryGetItem(const QString& name) const
{
    checkName(name);
    const auto entry = host::findEntry(m_host, m_path, name, m_phone);
    if (!entry)
        return std::nullopt;
    if (entry->kind == host::Kind::File)
        return StorageFile(childPath(entry->name), childHost(entry->raw), m_phone);
    // Whatever is not a file is wrapped as a folder, which relies on findEntry() giving no entry
    // for links and special files.
    return StorageFolder(childPath(entry->name), childHost(entry->raw), m_phone);
}

std::optional<StorageFile> StorageFolder::tryGetFile(const QString& name) const
{
    // A folder holding the name gives none as well, so an empty result does not mean that the name
    // is free.
    auto item = tryGetItem(name);
    if (!item || !std::holds_alternative<StorageFile>(*item))
        return std::nullopt;
    return std::get<StorageFile>(std::move(*item));
}

std::optional<StorageFolder> StorageFolder::tryGetFolder(const QString& name) const
{
    auto item = tryGetItem(name);
    if (!item || !std::holds_alternative<StorageFolder>(*item))
        return std::nullopt;
    return std::get<StorageFolder>(std::move(*item));
}

std::vector<StorageFolder::Item> StorageFolder::items() const
{
    std::vector<host::Entry> entries = host::entries(m_host, m_path);
    // Filtering comes before sorting and wrapping, and files() and folders() build on this list,
    // so the rule holds for them too.
    std::erase_if(entries, [](const host::Entry& entry) {
        return entry.kind == host::Kind::Other || isTemporaryName(entry.name);
    });
    // QString compares code units, not by locale: "B" comes before "a", and "a10" before "a2".
    std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
    std::vector<Item> result;
    result.reserve(entries.size());
    for (const host::Entry& entry : entries) {
        if (entry.kind == host::Kind::File)
            result.emplace_back(StorageFile(childPath(entry.name), childHost(entry.raw), m_phone));
        else
            result.emplace_back(StorageFolder(childPath(entry.name), childHost(entry.raw), m_phone));
    }
    return result;
}

std::vector<StorageFile> StorageFolder::files() const
{
    std::vector<StorageFile> result;
    // Picking from the sorted list keeps its order; each call reads the whole folder again.
    for (Item& item : items()) {
        if (auto* file = std::get_if<StorageFile>(&item))
            result.push_back(std::move(*file));
    }
    return result;
}

std::vector<StorageFolder> StorageFolder::folders() const
{
    std::vector<StorageFolder> result;
    for (Item& item : items()) {
        if (auto* folder = std::get_if<StorageFolder>(&item))
            result.push_back(std::move(*folder));
    }
    return result;
}

StorageFolder StorageFolder::createFolder(const QString& name, CreationCollisionOption option) const
{
    const Placement placed = NameHolders(m_host, m_path, m_phone).place(name, host::Kind::Folder, option);
    if (placed.existing)
        return StorageFolder(childPath(placed.existing->name), childHost(placed.existing->raw), m_phone);
    StorageFolder folder(childPath(placed.name), childHost(host::toHost(placed.name).native()), m_phone);
    // mkdir fails if anything has taken the name since place() looked, so a folder made by someone
    // else is not returned as new.
    if (::mkdir(folder.m_host.c_str(), 0777) != 0)
        throwErrno(QStringLiteral("Cannot create the folder"), folder.m_path, errno);
    return folder;
}

StorageFile StorageFolder::createFile(const QString& name, CreationCollisionOption option) const
{
    const Placement placed = NameHolders(m_host, m_path, m_phone).place(name, host::Kind::File, option);
    if (placed.existing)
        return StorageFile(childPath(placed.existing->name), childHost(placed.existing->raw), m_phone);
    StorageFile file(childPath(placed.name), childHost(host::toHost(placed.name).native()), m_phone);
    // O_EXCL: the file is new, nothing already there is written, a link included.
    const int fd = ::open(file.m_host.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    // The descriptor is closed at once, because a StorageFile carries just the path; writers open
    // it again. The short circuit keeps close() from being called on a failed open.
    if (fd < 0 || ::close(fd) != 0)
        throwErrno(QStringLiteral("Cannot create the file"), file.m_path, errno);
    return file;
}

quint64 StorageFolder::availableSpace() const
{
    struct statvfs st{};
    if (::statvfs(m_host.c_str(), &st) != 0)
        throwErrno(QStringLiteral("Cannot read the free space"), m_path, errno);
    // f_bavail counts the blocks open to unprivileged users, in units of f_frsize: 1,000 blocks of
    // 4,096 bytes give 4,096,000. Both are widened first so that the product is formed in 64 bits.
    return quint64(st.f_bavail) * quint64(st.f_frsize);
}

void StorageFolder::deleteItem(StorageDeleteOption) const
{
    // An empty result differs from Folder too, so a folder already gone and a file or link now in
    // its place both end as NotFound, before anything is removed.
    if (host::kindAt(m_host, m_path) != host::Kind::Folder)
        throw Error(ErrorKind::NotFound, QStringLiteral("The folder does not exist"), m_path);
    host::removeItem(m_host, m_path);
}

} // namespace platform
