/*
 * Replaces a file or folder in one step, so that readers do not meet half-written content under
 * the final name. The constructor settles the name and creates a temporary item beside the target;
 * commit flushes it to disk, renames it into place and flushes the parent folder. m_temp is set
 * only while the item is uncommitted: the destructor removes what it names, and a second commit
 * throws.
 */
#include "SafeWrite.h"

#include "HostFiles.h"
#include "SafeWriteTemporaries.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace platform {

namespace {

// On the phone, a name already there in another case is the one replaced.
QString nameOnDisk(const StorageFolder& folder, const QString& name)
{
    checkName(name);
    if (!folder.isPhoneItem())
        return name;
    // If "Notes.txt" exists and "notes.txt" is asked for, the result is "Notes.txt", so no second
    // file appears beside it.
    const auto item = folder.tryGetItem(name);
    return item ? std::visit([](const StorageItem& found) { return found.name(); }, *item) : name;
}

QString shownPath(const StorageFolder& folder, const QString& name)
{
    return host::join(folder.path(), name, folder.isPhoneItem());
}

// These errors say that the exchange is not supported here, which the fallback in
// AtomicFolder::commit can handle; others are real failures.
bool exchangeRefused(int err)
{
    return err == EINVAL || err == ENOSYS || err == EOPNOTSUPP;
}

} // namespace

AtomicFile::AtomicFile(const StorageFolder& folder, const QString& name)
    : m_folder(folder),
      m_name(nameOnDisk(folder, name))
{
    safewrite::sweep(m_folder);
    // Created in the target's own folder, because rename cannot move an item between file systems.
    m_temp = m_folder.createFile(safewrite::temporaryName(m_name));
}

AtomicFile::~AtomicFile()
{
    if (m_temp)
        ::unlink(m_temp->hostPath().c_str());
}

StorageFile AtomicFile::commit()
{
    const QString shown = shownPath(m_folder, m_name);
    if (!m_temp)
        throw Error(ErrorKind::InvalidArgument, QStringLiteral("The file is already in place"), shown);
    const std::filesystem::path target = m_folder.hostPath() / host::toHost(m_name);
    try {
        // The content must reach the disk before the name does, or a crash could leave the final
        // name on incomplete data.
        host::syncItem(m_temp->hostPath(), shown);
        // rename replaces a link of the name itself, never its target, and refuses a folder.
        if (std::rename(m_temp->hostPath().c_str(), target.c_str()) != 0)
            throwErrno(QStringLiteral("Cannot put the file in place"), shown, errno);
    } catch (...) {
        ::unlink(m_temp->hostPath().c_str());
        m_temp.reset();
        throw;
    }
    // The temporary path no longer exists, so the destructor has nothing to remove. A failure
    // further down leaves the new file in place.
    m_temp.reset();
    // Flushing the folder makes the rename itself last through a crash.
    host::syncItem(m_folder.hostPath(), shown);
    if (auto file = m_folder.tryGetFile(m_name))
        return std::move(*file);
    throw Error(ErrorKind::NotFound, QStringLiteral("The file vanished after it was written"), shown);
}

AtomicFolder::AtomicFolder(const StorageFolder& parent, const QString& name)
    : m_parent(parent),
      m_name(nameOnDisk(parent, name))
{
    safewrite::sweep(m_parent);
    m_temp = m_parent.createFolder(safewrite::temporaryName(m_name));
}

AtomicFolder::~AtomicFolder()
{
    if (m_temp)
        host::removeQuietly(m_temp->hostPath());
}

StorageFolder AtomicFolder::commit()
{
    const QString shown = shownPath(m_parent, m_name);
    if (!m_temp)
        throw Error(ErrorKind::InvalidArgument, QStringLiteral("The folder is already in place"), shown);
    const std::filesystem::path parent = m_parent.hostPath();
    const std::filesystem::path temp = m_temp->hostPath();
    const std::filesystem::path target = parent / host::toHost(m_name);
    std::optional<std::filesystem::path> old; // where the old folder is once the new one stands
    try {
        host::syncTree(temp, shown);
        // What holds the name decides the way: nothing there allows a plain rename, while an
        // existing folder needs an exchange, since rename does not replace a folder that has
        // content.
        const auto kind = host::kindAt(target, shown);
        if (kind == host::Kind::File)
            throw Error(ErrorKind::WrongType, QStringLiteral("A file holds the name of the folder"), shown);
        if (kind == host::Kind::Other)
            host::removeItem(target, shown); // a link or the like: it goes, its target stays
        if (kind != host::Kind::Folder) {
            if (std::rename(temp.c_str(), target.c_str()) != 0)
                throwErrno(QStringLiteral("Cannot put the folder in place"), shown, errno);
        } else if (::renameat2(AT_FDCWD, temp.c_str(), AT_FDCWD, target.c_str(), RENAME_EXCHANGE) == 0) {
            // After the exchange the temporary path holds the old folder.
            old = temp;
        } else if (!exchangeRefused(errno)) {
            throwErrno(QStringLiteral("Cannot put the folder in place"), shown, errno);
        } else {
            // Without an exchange two renames are needed, and the name is missing for a moment
            // between them. If the second fails, the old folder is moved back.
            const std::filesystem::path aside = parent / host::toHost(safewrite::asideName(m_name));
            if (std::rename(target.c_str(), aside.c_str()) != 0)
                throwErrno(QStringLiteral("Cannot move the old folder aside"), shown, errno);
            if (std::rename(temp.c_str(), target.c_str()) != 0) {
                // Kept because the rename back may overwrite errno.
                const int err = errno;
                std::rename(aside.c_str(), target.c_str());
                throwErrno(QStringLiteral("Cannot put the folder in place"), shown, err);
            }
            old = aside;
        }
    } catch (...) {
        // While old is unset the new folder is not in place, so the temporary one is discarded.
        if (!old)
            host::removeQuietly(temp);
        m_temp.reset();
        throw;
    }
    m_temp.reset();
    // The new folder stands; an old one that will not go now is swept by a safe write after this process.
    if (old)
        host::removeQuietly(*old);
    host::syncItem(parent, shown);
    if (auto folder = m_parent.tryGetFolder(m_name))
        return std::move(*folder);
    throw Error(ErrorKind::NotFound, QStringLiteral("The folder vanished after it was written"), shown);
}

} // namespace platform
