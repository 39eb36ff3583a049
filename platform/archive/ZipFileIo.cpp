/*
 * Repeats pread and pwrite until the whole range is moved, since one call may transfer less than
 * asked, and passes the offset each time, so the descriptor's own file position is neither used
 * nor moved.
 */
#include "ZipFileIo.h"

#include "../Error.h"

#include <cerrno>
#include <unistd.h>

namespace platform::zip {

std::size_t readAt(int fd, char* data, std::size_t size, quint64 offset, const QString& path)
{
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::pread(fd, data + done, size - done, off_t(offset + done));
        if (n == 0)
            break;
        if (n < 0) {
            if (errno == EINTR)
                continue;
            throwErrno(QStringLiteral("Cannot read the archive"), path, errno);
        }
        done += std::size_t(n);
    }
    return done;
}

void writeAt(int fd, const char* data, std::size_t size, quint64 offset, const QString& path)
{
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::pwrite(fd, data + done, size - done, off_t(offset + done));
        if (n <= 0) {
            if (n < 0 && errno == EINTR)
                continue;
            // A write that returns 0 sets no errno, so it is reported as a full disk rather than
            // with a stale code.
            throwErrno(QStringLiteral("Cannot write the archive"), path, n < 0 ? errno : ENOSPC);
        }
        done += std::size_t(n);
    }
}

} // namespace platform::zip
