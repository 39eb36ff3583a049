#pragma once

#include "Error.h"
#include "NameRule.h"

#include <QString>

#include <filesystem>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

namespace platform {

class FileStream;
class FolderNames;
class StorageFile;
class StorageFolder;

enum class CreationCollisionOption { GenerateUniqueName = 0, ReplaceExisting = 1, FailIfExists = 2, OpenIfExists = 3 };
enum class NameCollisionOption { GenerateUniqueName = 0, ReplaceExisting = 1, FailIfExists = 2 };
// Both delete permanently: there is no recycle bin on the phone.
enum class StorageDeleteOption { Default = 0, PermanentDelete = 1 };
enum class FileAccessMode { Read, ReadWrite };

// Storage is blocking and throws platform::Error. A path is either a phone path
// ("C:\Data\Users\...", resolved below the phone folder, see PhonePaths.h) or a host path ("/home/...").
// Phone components are matched exactly first, then ignoring case, as the phone does.
//
// Below the folder a path names, nothing follows a link: links, pipes and sockets are neither files
// nor folders, listings leave them out, and deleting a folder deletes a link inside it, never its target.
// The temporaries of the safe-write routine (SafeWrite.h) are never listed either.
class StorageItem {
public:
    // The path as the user sees it: phone form for phone items, host form otherwise.
    const QString& path() const noexcept { return m_path; }
    QString name() const;
    std::filesystem::path hostPath() const { return m_host; }
    bool isPhoneItem() const noexcept { return m_phone; }
    // The folder holding this item; none for a drive's or the file system's root.
    std::optional<StorageFolder> parent() const;
    // The modification time, in 100 ns ticks since 0001-01-01 UTC.
    qint64 dateModifiedTicks() const;

protected:
    StorageItem(QString path, const std::filesystem::path& host, bool phone);
    StorageItem(QString path, std::string host, bool phone);
    QString childPath(const QString& name) const;
    // The host path of the item of that host name in this folder.
    std::string childHost(const std::string& raw) const;

    QString m_path;
    // A plain string rather than a path, which keeps a list of its components: a listing of a folder
    // of 40,000 files held them at some 1 KiB a file.
    std::string m_host;
    bool m_phone = false;

    friend class StorageFolder;
    friend class FolderNames;
};

class StorageFile : public StorageItem {
public:
    // Throws NotFound when nothing is there, WrongType when a folder is.
    static StorageFile fromPath(const QString& path);
    static std::optional<StorageFile> tryFromPath(const QString& path);

    quint64 size() const;
    // Opens without following a link. ReadWrite leaves the content and starts at the first byte.
    std::unique_ptr<FileStream> open(FileAccessMode mode) const;
    void deleteItem(StorageDeleteOption option = StorageDeleteOption::Default) const;
    StorageFile copyTo(const StorageFolder& target, const QString& newName, NameCollisionOption option) const;

private:
    using StorageItem::StorageItem;
    friend class StorageFolder;
    friend class StorageItem;
    friend class FolderNames;
};

class StorageFolder : public StorageItem {
public:
    using Item = std::variant<StorageFile, StorageFolder>;

    // Throws NotFound when nothing is there, WrongType when a file is.
    static StorageFolder fromPath(const QString& path);
    static std::optional<StorageFolder> tryFromPath(const QString& path);

    // None when nothing (or only a link, pipe or socket) holds the name.
    std::optional<Item> tryGetItem(const QString& name) const;
    std::optional<StorageFile> tryGetFile(const QString& name) const;
    std::optional<StorageFolder> tryGetFolder(const QString& name) const;

    // Listings in ordinal order of the names.
    std::vector<StorageFile> files() const;
    std::vector<StorageFolder> folders() const;
    std::vector<Item> items() const;

    // FailIfExists is the default of the phone's storage.
    StorageFolder createFolder(const QString& name,
                               CreationCollisionOption option = CreationCollisionOption::FailIfExists) const;
    StorageFile createFile(const QString& name,
                           CreationCollisionOption option = CreationCollisionOption::FailIfExists) const;

    // The bytes that the file system holding the folder still takes from this user.
    quint64 availableSpace() const;

    // Deletes this folder with everything in it.
    void deleteItem(StorageDeleteOption option = StorageDeleteOption::Default) const;

private:
    using StorageItem::StorageItem;
    friend class StorageItem;
    friend class StorageFile;
    friend class FolderNames;
};

// Direct queries by path, phone or host form; false for anything unreadable.
bool folderExists(const QString& path);
bool fileExists(const QString& path);

} // namespace platform
