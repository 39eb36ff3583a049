#include "BackupFolderLock.h"

#include "EngineHost.h"

#include "library/culture/CultureHelper.h"

#include "platform/Worker.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QStandardPaths>

#include <fcntl.h>
#include <filesystem>
#include <map>
#include <mutex>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Karvello {

struct BackupFolderLock::Holding {
    explicit Holding(const QString& path) : file(path) {}
    QLockFile file;
};

namespace {

std::mutex heldMutex;
// The locks this process holds, by the lock file's path.
std::map<QString, std::weak_ptr<BackupFolderLock::Holding>>& held()
{
    static std::map<QString, std::weak_ptr<BackupFolderLock::Holding>> map;
    return map;
}

// A lock file that a process left before it had written who holds it: QLockFile cannot tell that
// its holder is gone, and would keep every later process out. Its holder set a lock on the file the
// moment it made it, so a file that no process holds a lock on is taken away. True when it is gone.
bool removeUnwrittenLock(const QLockFile& lock, const QString& path)
{
    qint64 pid = 0;
    QString host;
    QString app;
    if (lock.getLockInfo(&pid, &host, &app))
        return false;
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_RDWR | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return errno == ENOENT;
    bool removed = false;
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        struct stat status{};
        removed = ::fstat(fd, &status) == 0 && status.st_size == 0 && ::unlink(name.constData()) == 0;
    }
    ::close(fd);
    return removed;
}

[[noreturn]] void refuseBusy(const platform::StorageFolder& folder)
{
    throw platform::Error(platform::ErrorKind::AccessDenied,
                          OrvHelper::CultureHelper::getLocalizedString(
                              QStringLiteral("BackupFolderInUse"),
                              QStringLiteral("Another Karvello is working in this backup folder. Wait until it "
                                             "has finished, then try again.")),
                          folder.path(), QStringLiteral("BackupFolderInUse"));
}

// The session's runtime folder, which is emptied at each start of the machine; without one, a folder of
// the user's own data, the same whatever temporary folder a process was given. Empty when it cannot be
// made.
QString ownLockFolder()
{
    QString folder = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Karvello");
    return QDir().mkpath(folder) ? folder : QString();
}

} // namespace

BackupFolderLock::BackupFolderLock(const std::optional<platform::StorageFolder>& backupFolder)
{
    if (!backupFolder)
        return;
    // One key however the folder was named: an operation's steps name it in different ways.
    std::error_code error;
    std::filesystem::path folder = std::filesystem::weakly_canonical(backupFolder->hostPath(), error);
    if (error)
        folder = backupFolder->hostPath();
    const std::lock_guard guard(heldMutex);
    if (hold(QFile::decodeName(QByteArray((folder / LockFileName.toStdString()).c_str())), *backupFolder))
        return;
    // A folder that takes no new file (read-only, full): backups cannot be written there, but a restore
    // from it writes an application's data all the same. The lock stands in a folder of this user's
    // then, named after the backup folder, where every process of this user on this machine looks
    // for it alike.
    const QString own = ownLockFolder();
    if (own.isEmpty())
        return;
    const QByteArray digest =
        QCryptographicHash::hash(QByteArray(folder.c_str()), QCryptographicHash::Sha1).toHex().left(20);
    hold(own + QStringLiteral("/karvello-") + QString::fromLatin1(digest) + QStringLiteral(".lock"), *backupFolder);
}

bool BackupFolderLock::hold(const QString& path, const platform::StorageFolder& backupFolder)
{
    if (std::shared_ptr<Holding> shared = held()[path].lock()) {
        m_holding = std::move(shared);
        return true;
    }
    auto holding = std::make_shared<Holding>(path);
    // Only a holder that is gone frees the lock, however long an operation takes.
    holding->file.setStaleLockTime(0);
    bool locked = holding->file.tryLock(0);
    if (!locked && holding->file.error() == QLockFile::LockFailedError && removeUnwrittenLock(holding->file, path))
        locked = holding->file.tryLock(0);
    if (!locked) {
        if (holding->file.error() == QLockFile::LockFailedError)
            refuseBusy(backupFolder);
        return false;
    }
    held()[path] = holding;
    m_holding = std::move(holding);
    return true;
}

QCoro::Task<BackupFolderLock> BackupFolderLock::take(std::optional<platform::StorageFolder> backupFolder)
{
    co_return co_await platform::runOnWorker(std::stop_token(),
                                             [folder = std::move(backupFolder)] { return BackupFolderLock(folder); });
}

QCoro::Task<BackupFolderLock> BackupFolderLock::ofSettings()
{
    co_return co_await platform::runOnWorker(
        std::stop_token(), [] { return BackupFolderLock(EngineHost::current().BackupFolder_Storage()); });
}

} // namespace Karvello
