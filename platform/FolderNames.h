#pragma once

#include "FileStream.h"
#include "Storage.h"

#include <QHash>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// A folder's names, listed once, for one operation that creates many items in it (an extraction):
// the search for a name that differs only in case, which creating an item by name makes through a
// listing of the folder, is done here in memory. It knows what was there when it listed the folder
// and what it made itself, so it must not outlive that operation; a name it does not know that turns
// up at the exact path is handled by the folder's own creation routine.
class FolderNames {
public:
    // Lists the folder; throws platform::Error.
    explicit FolderNames(StorageFolder folder);

    const StorageFolder& folder() const { return m_folder; }

    // What creating an item of `name` in the folder meets, as the two creations below judge it: the
    // file or folder a lookup finds (exactly, then on the phone ignoring case), else a link or special
    // file at the exact name, else nothing. `name` and `raw` are the holder's, as on disk.
    struct Holder {
        enum class Kind { Nothing, File, Folder, Other } kind = Kind::Nothing;
        QString name;
        std::string raw;
    };
    Holder holder(const QString& name) const;
    // The folder a holder of kind Folder is.
    StorageFolder subfolder(const Holder& holder) const;

    // As m_folder.createFolder(name, OpenIfExists).
    StorageFolder openOrCreateFolder(const QString& name);
    // As m_folder.createFile(name, ReplaceExisting), and the new file opened for writing.
    std::unique_ptr<FileStream> replaceFile(const QString& name);

private:
    struct Held {
        std::string raw;
        QString name;
        bool folder;
    };
    // The item a lookup by name finds: the exact name first, then the first in ordinal order that
    // matches ignoring case; links and the like are passed over.
    std::optional<Held> find(const QString& name) const;
    void add(const QString& name, const std::string& raw, bool folder);
    void forget(const QString& name);

    StorageFolder m_folder;
    QHash<QString, bool> m_exact;                 // every name, true for a file or a folder
    QHash<QString, std::vector<Held>> m_caseless; // files and folders by their case-folded names
};

} // namespace platform
