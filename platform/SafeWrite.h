#pragma once

#include "Storage.h"

namespace platform {

// The one safe-write routine, for every backup, description, export and archive rewrite: the content
// is written under a temporary name in the same folder, and commit() syncs it, renames it over the
// old item and syncs the folder. Until commit() returns, the old item stands; a failure or a
// destruction without commit() removes the temporary. Listings never show a temporary, and the next
// safe write in a folder sweeps away those that a killed process left there.

class AtomicFile {
public:
    AtomicFile(const StorageFolder& folder, const QString& name);
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    // The temporary to write; every write and the close are the writer's to check.
    const StorageFile& file() const { return *m_temp; }
    // Puts the temporary in place of `name`; throws platform::Error, leaving the old file.
    StorageFile commit();

private:
    StorageFolder m_folder;
    QString m_name;
    std::optional<StorageFile> m_temp;
};

class AtomicFolder {
public:
    AtomicFolder(const StorageFolder& parent, const QString& name);
    ~AtomicFolder();
    AtomicFolder(const AtomicFolder&) = delete;
    AtomicFolder& operator=(const AtomicFolder&) = delete;

    // The temporary folder to fill.
    const StorageFolder& folder() const { return *m_temp; }
    // Syncs the temporary's files, exchanges it with an existing folder of `name` atomically where
    // the file system can (else renames the old one aside first), deletes the old one and syncs the
    // parent. Throws platform::Error, leaving the old folder.
    StorageFolder commit();

private:
    StorageFolder m_parent;
    QString m_name;
    std::optional<StorageFolder> m_temp;
};

// True for a name that the safe-write routine uses for its temporaries.
bool isTemporaryName(const QString& name);

} // namespace platform
