/*
 * Looks up, measures, opens, deletes and copies single files. A StorageFile holds a path and no
 * descriptor, so the item may have changed since the lookup; size() and open() therefore check
 * again that a regular file is there. copyTo() reads through open() and hands the bytes to
 * copyContent(), which fills either an AtomicFile's temporary or a file freshly made by
 * createFile().
 */
#include "Storage.h"

#include "FileStream.h"
#include "HostFiles.h"
#include "PathLookup.h"
#include "SafeWrite.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

constexpr qint64 kCopyBufferSize = 81920;

// The target must exist and be empty: it is opened without being created or truncated, so longer
// old content would keep its tail.
void copyContent(FileStream& source, const StorageFile& target)
{
    const auto out = target.open(FileAccessMode::ReadWrite);
    std::vector<char> buffer(kCopyBufferSize);
    for (;;) {
        const qint64 read = source.read(buffer.data(), kCopyBufferSize);
        // A negative count is an error and zero is the end of the file; taking one for the other
        // would pass off a partial copy as complete.
        if (read < 0)
            throwStreamError(source, QStringLiteral("Cannot read the file"), source.path());
        if (read == 0)
            break;
        // A short write counts as a failure too, and the exception leaves the clean-up to
        // copyTo().
        if (out->write(buffer.data(), read) != read)
            throwStreamError(*out, QStringLiteral("Cannot write the file"), out->path());
    }
    out->finish();
}

} // namespace

StorageFile StorageFile::fromPath(const QString& path)
{
    const auto located = host::locate(path);
    if (!located)
        throw Error(ErrorKind::NotFound, QStringLiteral("The file does not exist"), path);
    if (located->kind != host::Kind::File)
        throw Error(ErrorKind::WrongType, QStringLiteral("A folder holds the path of the file"), located->shown);
    return StorageFile(located->shown, located->host, located->phone);
}

std::optional<StorageFile> StorageFile::tryFromPath(const QString& path)
{
    const auto located = host::locate(path);
    if (!located || located->kind != host::Kind::File)
        return std::nullopt;
    return StorageFile(located->shown, located->host, located->phone);
}

quint64 StorageFile::size() const
{
    struct stat st{};
    // lstat looks at the item itself, so a link now in the file's place is reported as missing
    // instead of giving its target's size.
    if (::lstat(m_host.c_str(), &st) != 0)
        throwErrno(QStringLiteral("Cannot read the size"), m_path, errno);
    if (!S_ISREG(st.st_mode))
        throw Error(ErrorKind::NotFound, QStringLiteral("The file does not exist"), m_path);
    return quint64(st.st_size);
}

std::unique_ptr<FileStream> StorageFile::open(FileAccessMode mode) const
{
    const bool write = mode == FileAccessMode::ReadWrite;
    // Non-blocking only while opening, so that a pipe put in the file's place cannot hang the open.
    host::Fd fd(::open(m_host.c_str(), (write ? O_RDWR : O_RDONLY) | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (!fd)
        throwErrno(QStringLiteral("Cannot open the file"), m_path, errno);
    struct stat st{};
    // The check is made on the open descriptor, not on the path, so that what is checked is what
    // will be read or written.
    if (::fstat(fd.get(), &st) != 0)
        throwErrno(QStringLiteral("Cannot open the file"), m_path, errno);
    if (!S_ISREG(st.st_mode))
        throw Error(ErrorKind::NotFound, QStringLiteral("The file does not exist"), m_path);
    // The other status flags are read first and kept; just the non-blocking one is taken off.
    if (::fcntl(fd.get(), F_SETFL, ::fcntl(fd.get(), F_GETFL) & ~O_NONBLOCK) != 0)
        throwErrno(QStringLiteral("Cannot open the file"), m_path, errno);
    return std::make_unique<FileStream>(fd.release(), write ? QIODevice::ReadWrite : QIODevice::ReadOnly, m_path);
}

void StorageFile::deleteItem(StorageDeleteOption) const
{
    // unlink deletes a link in the file's place, never its target, and refuses a folder.
    if (::unlink(m_host.c_str()) != 0)
        throwErrno(QStringLiteral("Cannot delete the file"), m_path, errno);
}

// A replacing copy goes through the safe-write routine, so that a failed copy leaves the old file;
// any other copy removes what it wrote when it fails.
StorageFile StorageFile::copyTo(const StorageFolder& target, const QString& newName, NameCollisionOption option) const
{
    checkName(newName);
    // The source is opened before anything is made in the target folder, so a missing or
    // unreadable source leaves no trace there.
    const auto source = open(FileAccessMode::Read);
    if (option == NameCollisionOption::ReplaceExisting) {
        AtomicFile out(target, newName);
        copyContent(*source, out.file());
        // If the copy throws before this, the destructor of `out` removes the temporary.
        return out.commit();
    }
    const StorageFile copy = target.createFile(newName, option == NameCollisionOption::GenerateUniqueName
                                                            ? CreationCollisionOption::GenerateUniqueName
                                                            : CreationCollisionOption::FailIfExists);
    try {
        copyContent(*source, copy);
    } catch (...) {
        ::unlink(copy.m_host.c_str());
        // The caller gets the error of the copy itself; a failure of the unlink is not reported.
        throw;
    }
    return copy;
}

} // namespace platform
