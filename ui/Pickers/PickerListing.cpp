/*
 * Reads and changes the host's folders for the picker pages. Both listing and making a folder
 * first follow links with resolved(), but the paths they answer are built on the path the caller
 * gave, so the user stays on the route taken through a link. Failures of resolved() leave as
 * platform::Error, which the page model turns into text.
 */
#include "PickerListing.h"

#include "platform/HostFiles.h"
#include "platform/Storage.h"

#include <QDir>

#include <algorithm>
#include <filesystem>

namespace Karvello::Ui {

bool hasExtension(const QString& name, const QStringList& extensions)
{
    return std::any_of(extensions.begin(), extensions.end(), [&](const QString& extension) {
        // The name must be longer than the extension: "a.ZIP" matches ".zip", while a file named
        // just ".zip" does not.
        return name.size() > extension.size() && name.endsWith(extension, Qt::CaseInsensitive);
    });
}

namespace {
// Storage opens no link at the end of a path; the folder a link leads to is used instead.
std::filesystem::path resolved(const QString& path)
{
    std::error_code error;
    std::filesystem::path folder = std::filesystem::canonical(platform::host::toHost(path), error);
    if (error)
        throw platform::host::errnoError(QStringLiteral("Cannot open the folder"), path, error.value());
    return folder;
}
} // namespace

std::vector<PickerEntry> listPickerFolder(const QString& path, bool withFiles, const QStringList& extensions)
{
    const std::filesystem::path folder = resolved(path);
    std::vector<PickerEntry> folders;
    std::vector<PickerEntry> files;
    for (const platform::host::Entry& entry : platform::host::entries(folder, path)) {
        // Rows carry the decoded name, and a path built from one that does not convert back to the
        // stored bytes would miss the entry.
        if (entry.name.startsWith(QLatin1Char('.')) || platform::host::toHost(entry.name).string() != entry.raw)
            continue;
        bool isFolder = entry.kind == platform::host::Kind::Folder;
        bool isFile = entry.kind == platform::host::Kind::File;
        if (entry.kind == platform::host::Kind::Other) {
            std::error_code error;
            // status() follows a link to its target; on an error both flags stay false and the
            // entry is dropped.
            const std::filesystem::file_status target = std::filesystem::status(folder / entry.raw, error);
            isFolder = !error && std::filesystem::is_directory(target);
            isFile = !error && std::filesystem::is_regular_file(target);
        }
        PickerEntry row{entry.name, QDir(path).filePath(entry.name), isFolder};
        if (isFolder)
            folders.push_back(std::move(row));
        else if (isFile && withFiles && (extensions.isEmpty() || hasExtension(entry.name, extensions)))
            files.push_back(std::move(row));
    }
    const auto byName = [](const PickerEntry& a, const PickerEntry& b) {
        const int caseless = a.name.compare(b.name, Qt::CaseInsensitive);
        // Names that differ only in case, such as "a" and "A", fall back to the exact comparison,
        // so their order is the same in each listing.
        return caseless != 0 ? caseless < 0 : a.name < b.name;
    };
    std::sort(folders.begin(), folders.end(), byName);
    std::sort(files.begin(), files.end(), byName);
    folders.insert(folders.end(), std::make_move_iterator(files.begin()), std::make_move_iterator(files.end()));
    return folders;
}

QString makePickerFolder(const QString& parent, const QString& name)
{
    const platform::StorageFolder folder =
        platform::StorageFolder::fromPath(platform::host::fromHost(resolved(parent))).createFolder(name);
    // The name is taken from the folder that was made, not from the argument.
    return QDir(parent).filePath(folder.name());
}

} // namespace Karvello::Ui
