/*
 * Wraps a file descriptor as a Qt device and keeps the first failure as a typed error beside Qt's
 * -1 answer. Reads, writes and seeks record a failure through fail(), while resize() and sync()
 * throw at once. A caller that must learn of failures ends with finish(), which raises the
 * recorded one; close() and the destructor release the descriptor and report nothing.
 */
#include "FileStream.h"

#include "HostFiles.h"
#include "Ticks.h"

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

void Stream::throwFailure() const
{
    if (m_failure)
        throw *m_failure;
    throw Error(ErrorKind::Io, errorString());
}

qint64 Stream::fail(Error error)
{
    // The first error is the cause; what fails after it follows from it.
    if (!m_failure) {
        setErrorString(error.text());
        m_failure = std::move(error);
    }
    return -1;
}

void throwStreamError(const QIODevice& stream, const QString& what, const QString& path)
{
    // The recorded error keeps its own kind, path and reason; what and path are then unused.
    if (const auto* own = qobject_cast<const Stream*>(&stream); own && own->failure())
        own->throwFailure();
    throw Error(ErrorKind::Io, what + QStringLiteral(" (") + stream.errorString() + QStringLiteral(")"), path);
}

FileStream::FileStream(int fd, QIODevice::OpenMode mode, QString path) : m_fd(fd), m_path(std::move(path))
{
    QIODevice::open(mode | QIODevice::Unbuffered);
}

FileStream::~FileStream()
{
    FileStream::close();
}

qint64 FileStream::size() const
{
    struct stat st{};
    return m_fd >= 0 && ::fstat(m_fd, &st) == 0 ? qint64(st.st_size) : 0;
}

bool FileStream::seek(qint64 pos)
{
    if (pos < 0) {
        fail(Error(ErrorKind::InvalidArgument, QStringLiteral("Cannot seek before the start of the file"), m_path));
        return false;
    }
    // Without a descriptor lseek is skipped and errno means nothing, hence EBADF. The descriptor
    // moves first, so QIODevice's position changes only after that succeeded.
    if (m_fd < 0 || ::lseek(m_fd, pos, SEEK_SET) < 0) {
        fail(host::errnoError(QStringLiteral("Cannot seek in the file"), m_path, m_fd < 0 ? EBADF : errno));
        return false;
    }
    return QIODevice::seek(pos);
}

void FileStream::resize(qint64 length)
{
    if (length < 0)
        throw Error(ErrorKind::InvalidArgument, QStringLiteral("A file cannot have a negative length"), m_path);
    int result;
    do {
        result = ::ftruncate(m_fd, length);
    } while (result != 0 && errno == EINTR);
    if (result != 0)
        throwErrno(QStringLiteral("Cannot set the length of the file"), m_path, errno);
    // ftruncate leaves the position alone: at 100 in a file cut to 40, the next write would leave
    // a gap of zeros, so it moves back to 40.
    if (pos() > length)
        seek(length);
}

void FileStream::sync()
{
    if (::fsync(m_fd) != 0)
        throwErrno(QStringLiteral("Cannot write the file to the disk"), m_path, errno);
}

void FileStream::finish()
{
    // The time is set after the last write, which would change it again; UTIME_OMIT leaves the
    // access time as it is.
    if (m_fd >= 0 && m_modifiedOnFinish && !failure()) {
        const timespec times[2] = {{0, UTIME_OMIT}, ticks::toUnix(*m_modifiedOnFinish)};
        if (::futimens(m_fd, times) != 0)
            fail(host::errnoError(QStringLiteral("Cannot set the time of the file"), m_path, errno));
    }
    // The exchange clears m_fd before the result is known, so the destructor cannot close the same
    // number again, even when this close fails.
    if (m_fd >= 0 && ::close(std::exchange(m_fd, -1)) != 0)
        fail(host::errnoError(QStringLiteral("Cannot close the file"), m_path, errno));
    if (isOpen())
        QIODevice::close();
    if (failure())
        throwFailure();
}

void FileStream::close()
{
    if (m_fd >= 0)
        ::close(std::exchange(m_fd, -1));
    if (isOpen())
        QIODevice::close();
}

qint64 FileStream::readData(char* data, qint64 maxSize)
{
    for (;;) {
        const ssize_t read = ::read(m_fd, data, size_t(maxSize));
        if (read >= 0)
            return read;
        if (errno != EINTR)
            return fail(host::errnoError(QStringLiteral("Cannot read the file"), m_path, errno));
    }
}

qint64 FileStream::writeData(const char* data, qint64 maxSize)
{
    qint64 done = 0;
    while (done < maxSize) {
        // write may take only a part: if 4 of 10 bytes go, the next turn offers the 6 from data +
        // 4. A result of 0 sets no errno, so it is reported as EIO.
        const ssize_t written = ::write(m_fd, data + done, size_t(maxSize - done));
        if (written > 0)
            done += written;
        else if (written == 0 || errno != EINTR)
            return fail(host::errnoError(QStringLiteral("Cannot write the file"), m_path, written == 0 ? EIO : errno));
    }
    return done;
}

} // namespace platform
