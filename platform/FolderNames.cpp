/*
 * Answers name lookups in a folder from one listing held in memory, and creates folders and files
 * there without listing it again for each. One table goes by exact name and one by case-folded
 * name; add() and forget() change both, so later lookups see what was created. Where a direct
 * system call meets something the tables do not show as an item, the creation is left to the
 * StorageFolder and its result is recorded.
 */
#include "FolderNames.h"

#include "HostFiles.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>

namespace platform {

FolderNames::FolderNames(StorageFolder folder) : m_folder(std::move(folder))
{
    for (const host::Entry& entry : host::entries(m_folder.m_host, m_folder.m_path)) {
        // A link or special file goes into the exact table only, so find() never returns it, yet a
        // creation still knows that the name is taken.
        if (entry.kind == host::Kind::Other)
            m_exact.insert(entry.name, false);
        else
            add(entry.name, entry.raw, entry.kind == host::Kind::Folder);
    }
}

std::optional<FolderNames::Held> FolderNames::find(const QString& name) const
{
    const auto exact = m_exact.constFind(name);
    if (exact != m_exact.cend() && *exact) {
        for (const Held& held : m_caseless.value(name.toCaseFolded()))
            if (held.name == name)
                return held;
    }
    if (!m_folder.m_phone)
        return std::nullopt;
    const auto caseless = m_caseless.constFind(name.toCaseFolded());
    if (caseless == m_caseless.cend() || caseless->empty())
        return std::nullopt;
    // With "Readme" and "README" in a phone folder, "readme" gives "README", as E sorts before e;
    // the order of the listing does not matter.
    return *std::min_element(caseless->begin(), caseless->end(),
                             [](const Held& a, const Held& b) { return a.name < b.name; });
}

FolderNames::Holder FolderNames::holder(const QString& name) const
{
    if (const std::optional<Held> held = find(name))
        return {held->folder ? Holder::Kind::Folder : Holder::Kind::File, held->name, held->raw};
    if (m_exact.contains(name))
        return {Holder::Kind::Other, name, host::toHost(name).native()};
    return {};
}

StorageFolder FolderNames::subfolder(const Holder& holder) const
{
    return StorageFolder(m_folder.childPath(holder.name), m_folder.childHost(holder.raw), m_folder.m_phone);
}

void FolderNames::add(const QString& name, const std::string& raw, bool folder)
{
    m_exact.insert(name, true);
    m_caseless[name.toCaseFolded()].push_back({raw, name, folder});
}

void FolderNames::forget(const QString& name)
{
    m_exact.remove(name);
    // A bucket may hold several names that differ only in case, so just the exact one goes. An
    // emptied bucket stays behind, which find() allows for.
    const auto it = m_caseless.find(name.toCaseFolded());
    if (it != m_caseless.end())
        std::erase_if(*it, [&](const Held& held) { return held.name == name; });
}

StorageFolder FolderNames::openOrCreateFolder(const QString& name)
{
    checkName(name);
    if (const std::optional<Held> held = find(name)) {
        if (!held->folder)
            throw Error(ErrorKind::WrongType, QStringLiteral("A file holds the name"), m_folder.childPath(held->name));
        return StorageFolder(m_folder.childPath(held->name), m_folder.childHost(held->raw), m_folder.m_phone);
    }
    const std::filesystem::path raw = host::toHost(name);
    // Anything at the exact name that the listing did not show as an item is the folder's own to judge.
    if (m_exact.contains(name) || ::mkdir(m_folder.childHost(raw.native()).c_str(), 0777) != 0) {
        if (!m_exact.contains(name) && errno != EEXIST)
            throwErrno(QStringLiteral("Cannot create the folder"), m_folder.childPath(name), errno);
        StorageFolder made = m_folder.createFolder(name, CreationCollisionOption::OpenIfExists);
        // The folder made or opened may have another spelling than name, so its own is recorded.
        // Dropping it first keeps add() from entering it twice in one bucket.
        forget(made.name());
        add(made.name(), made.hostPath().filename().native(), true);
        return made;
    }
    add(name, raw.native(), true);
    return StorageFolder(m_folder.childPath(name), m_folder.childHost(raw.native()), m_folder.m_phone);
}

std::unique_ptr<FileStream> FolderNames::replaceFile(const QString& name)
{
    checkName(name);
    if (const std::optional<Held> held = find(name)) {
        const QString path = m_folder.childPath(held->name);
        if (held->folder)
            throw Error(ErrorKind::WrongType, QStringLiteral("A folder holds the name"), path);
        // On the phone the item found may differ in case: asking for "a.txt" deletes "A.TXT", and
        // the new file takes the requested spelling. The old file goes before the new one exists,
        // so a creation that fails after this leaves neither.
        host::removeItem(m_folder.childHost(held->raw), path);
        forget(held->name);
    }
    const std::filesystem::path raw = host::toHost(name);
    const QString path = m_folder.childPath(name);
    // O_EXCL: the file is new, nothing already there is written, a link included.
    const int fd = m_exact.contains(name) ? -1
                                          : ::open(m_folder.childHost(raw.native()).c_str(),
                                                   O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) {
        if (!m_exact.contains(name) && errno != EEXIST)
            throwErrno(QStringLiteral("Cannot create the file"), path, errno);
        const StorageFile made = m_folder.createFile(name, CreationCollisionOption::ReplaceExisting);
        forget(name);
        add(name, raw.native(), false);
        return made.open(FileAccessMode::ReadWrite);
    }
    add(name, raw.native(), false);
    return std::make_unique<FileStream>(fd, QIODevice::WriteOnly, path);
}

} // namespace platform
