#pragma once

#include "platform/Storage.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <memory>
#include <optional>

namespace Karvello {

// Keeps a second process out of a backup folder while one process writes backups in it or the data of
// an application: every such operation (a backup in either layout, a restore, a reset, a deletion, a
// collection and the deletion of its members, a conversion) holds this lock from its start to its end.
// The lock is the file LockFileName in the backup folder, held through QLockFile; where the folder
// takes no new file, a file named after the folder in the user's runtime folder. The lock of a process
// that died, killed even while it was writing that file, is taken over.
//
// A second process does not wait: its operation fails at once, before it touches anything, with an
// error that says another Karvello works in that folder. Within one process the lock is shared: the
// operations that one operation runs hold it with it, and the interface runs one at a time.
class BackupFolderLock {
public:
    static inline const QString LockFileName = QStringLiteral(".karvello.lock");

    // Holds nothing.
    BackupFolderLock() = default;
    // Takes the lock of backupFolder, or shares this process's; none holds nothing, and so does a
    // folder whose lock can be written neither there nor in the runtime folder. Throws platform::Error
    // (AccessDenied) when another process holds it. Blocking.
    explicit BackupFolderLock(const std::optional<platform::StorageFolder>& backupFolder);

    // The same on a worker.
    static QCoro::Task<BackupFolderLock> take(std::optional<platform::StorageFolder> backupFolder);
    // The lock of the backup folder of the settings, for the operations that are given no backup
    // folder (restore, reset, deletion); nothing without one.
    static QCoro::Task<BackupFolderLock> ofSettings();

    bool holds() const noexcept { return m_holding != nullptr; }

    // This process's holding of one folder's lock, shared by the operations that hold it.
    struct Holding;

private:
    // Holds the lock file at path; false when it cannot be made. Throws when another process holds it.
    bool hold(const QString& path, const platform::StorageFolder& backupFolder);

    std::shared_ptr<Holding> m_holding;
};

} // namespace Karvello
