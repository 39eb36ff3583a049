#include "ZipExtract.h"

#include "ZipEntries.h"
#include "ZipPaths.h"
#include "library/helpers/StreamHelper.h"
#include "platform/FileStream.h"
#include "platform/FolderNames.h"
#include "platform/Worker.h"

#include <QHash>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace OrvHelper::ZipHelper {

namespace {

bool startsWithDrive(const QString& path)
{
    return path.size() >= 2 && path[1] == u':' && path[0].isLetter() && path[0].unicode() < 0x80;
}

// A name written by a hostile or careless tool may point anywhere; the phone reads '\' as a separator
// too. Empty and "." components under '/' are refused as well: storage would refuse them half way.
void checkRelative(const QString& path, const platform::ZipArchiveEntry& entry)
{
    if (path.isEmpty())
        return;
    bool safe = !path.startsWith(u'/') && !path.startsWith(u'\\') && !startsWithDrive(path);
    QStringList components = path.split(ZipDirectorySeparatorChar);
    if (IsZipDirectory(path))
        components.removeLast();
    for (const QString& part : std::as_const(components)) {
        if (part.isEmpty() || part == QStringLiteral(".") || part.split(u'\\').contains(QStringLiteral("..")))
            safe = false;
    }
    if (!safe)
        throw platform::Error(
            platform::ErrorKind::InvalidName,
            QStringLiteral("The entry \"%1\" names no place inside the destination folder").arg(entry.fullName()),
            entry.archive().file().path());
}

struct Extraction {
    platform::ZipArchiveEntry* entry;
    QString target;
};

std::vector<Extraction> plan(platform::ZipArchive& archive, const QString& itemPath, bool childItemsOnly)
{
    std::vector<Extraction> steps;
    if (itemPath.isEmpty()) {
        for (platform::ZipArchiveEntry* entry : archive.entries())
            steps.push_back({entry, entry->fullName()});
    } else if (IsZipDirectory(itemPath)) {
        if (!ContainsFolderOrAnyEntry(archive, itemPath))
            return {};
        const QString dir = ZipEntryPath_TryRemoveOneEnd(itemPath);
        const QString parent = GetZipDirectoryParentPath(dir);
        for (platform::ZipArchiveEntry* entry : GetChildEntries(archive, dir)) {
            QString target = entry->fullName();
            if (!parent.isEmpty()) {
                const qsizetype at = target.indexOf(parent, 0, Qt::CaseInsensitive);
                if (at >= 0)
                    target.remove(at, parent.size());
            }
            if (childItemsOnly)
                target.remove(0, target.indexOf(ZipDirectorySeparatorChar) + 1);
            steps.push_back({entry, target});
        }
    } else if (platform::ZipArchiveEntry* entry = archive.getEntry(itemPath)) {
        steps.push_back({entry, entry->name()});
    }
    return steps;
}

// Writes the entry into the file that create makes. A copy that does not complete, by an error, a
// failed checksum or a cancel, takes its file away again (through the folder's own lookup of
// `folder`), so that only whole files of the archive are left.
void copyEntry(platform::ZipArchiveEntry& entry, const std::function<std::unique_ptr<platform::FileStream>()>& create,
               const platform::StorageFolder& folder, int bufferSize, std::stop_token token)
{
    const auto source = entry.open();
    std::unique_ptr<platform::FileStream> target = create();
    const auto removeWritten = [&] {
        target.reset();
        try {
            if (const std::optional<platform::StorageFile> written = folder.tryGetFile(entry.name()))
                written->deleteItem();
        } catch (...) {
            // The error of the copy is the one to report.
        }
    };
    try {
        StreamHelper::CopyToStream(*source, *target, bufferSize, true, token);
        target->finish();
        // A copy cut short has not read to the end, where the checksum is tested.
        if (token.stop_requested()) {
            source->close();
            removeWritten();
        } else {
            source->finish();
        }
    } catch (...) {
        removeWritten();
        throw;
    }
}

// The folders of one extraction, each opened or made once and listed once, so that writing many
// entries costs no listing per entry. Keyed by the path as the entries give it, and each folder known
// once by its place on disk, so that two spellings of one folder share what is known of its names.
class Targets {
public:
    explicit Targets(const platform::StorageFolder& root) { m_byPath.insert(QString(), &names(root)); }

    // The folder of the first `count` components, opened or made as UnzipEntryToFolder does.
    platform::FolderNames& folder(const QStringList& components, qsizetype count)
    {
        const QString key = components.mid(0, count).join(ZipDirectorySeparatorChar);
        if (platform::FolderNames* known = m_byPath.value(key))
            return *known;
        platform::FolderNames& parent = folder(components, count - 1);
        platform::FolderNames& made = names(parent.openOrCreateFolder(components[count - 1]));
        m_byPath.insert(key, &made);
        return made;
    }

private:
    platform::FolderNames& names(const platform::StorageFolder& folder)
    {
        auto& slot = m_byPlace[folder.hostPath()];
        if (!slot)
            slot = std::make_unique<platform::FolderNames>(folder);
        return *slot;
    }

    std::map<std::filesystem::path, std::unique_ptr<platform::FolderNames>> m_byPlace;
    QHash<QString, platform::FolderNames*> m_byPath;
};

} // namespace

void UnZipToFolder(platform::ZipArchive& zipArchive, const platform::StorageFolder& destinationFolder,
                   const QString& itemPath, bool childItemsOnly, int bufferSize, std::stop_token cancellationToken)
{
    const std::vector<Extraction> steps = plan(zipArchive, itemPath, childItemsOnly);
    for (const Extraction& step : steps) {
        checkRelative(step.entry->fullName(), *step.entry);
        checkRelative(step.target, *step.entry);
        checkRelative(step.entry->name(), *step.entry);
    }
    // As UnzipEntryToFolder for each step, with the folders' names kept between the steps.
    std::optional<Targets> targets;
    for (const Extraction& step : steps) {
        if (cancellationToken.stop_requested())
            return;
        if (step.target.isEmpty())
            continue;
        if (!targets)
            targets.emplace(destinationFolder);
        const QStringList components = step.target.split(ZipDirectorySeparatorChar);
        platform::FolderNames& folder = targets->folder(components, components.size() - 1);
        if (components.back().isEmpty())
            continue;
        copyEntry(
            *step.entry, [&] { return folder.replaceFile(step.entry->name()); }, folder.folder(), bufferSize,
            cancellationToken);
    }
}

void UnZipToFolder(const platform::StorageFile& zipFile, const platform::StorageFolder& destinationFolder,
                   const QString& itemPath, bool childItemsOnly, int bufferSize, std::stop_token cancellationToken)
{
    platform::ZipArchive archive(zipFile, platform::ZipArchiveMode::Read);
    UnZipToFolder(archive, destinationFolder, itemPath, childItemsOnly, bufferSize, cancellationToken);
    archive.close();
}

QCoro::Task<void> UnZipToFolderAsync(platform::ZipArchive& zipArchive, platform::StorageFolder destinationFolder,
                                     QString itemPath, bool childItemsOnly, int bufferSize,
                                     std::stop_token cancellationToken)
{
    return platform::runOnWorker(
        cancellationToken, [&zipArchive, destinationFolder, itemPath, childItemsOnly, bufferSize, cancellationToken] {
            UnZipToFolder(zipArchive, destinationFolder, itemPath, childItemsOnly, bufferSize, cancellationToken);
        });
}

QCoro::Task<void> UnZipToFolderAsync(platform::StorageFile zipFile, platform::StorageFolder destinationFolder,
                                     QString itemPath, bool childItemsOnly, int bufferSize,
                                     std::stop_token cancellationToken)
{
    return platform::runOnWorker(cancellationToken, [=] {
        UnZipToFolder(zipFile, destinationFolder, itemPath, childItemsOnly, bufferSize, cancellationToken);
    });
}

void UnzipEntryToFolder(platform::ZipArchiveEntry& entry, const QString& filePath,
                        const platform::StorageFolder& unzipFolder, int bufferSize, std::stop_token cancellationToken)
{
    if (cancellationToken.stop_requested() || filePath.isEmpty())
        return;
    checkRelative(filePath, entry);
    checkRelative(entry.name(), entry);

    platform::StorageFolder folder = unzipFolder;
    QStringList components = filePath.split(ZipDirectorySeparatorChar);
    const QString last = components.takeLast();
    for (const QString& component : std::as_const(components))
        folder = folder.createFolder(component, platform::CreationCollisionOption::OpenIfExists);
    if (last.isEmpty())
        return;
    copyEntry(
        entry,
        [&] {
            return folder.createFile(entry.name(), platform::CreationCollisionOption::ReplaceExisting)
                .open(platform::FileAccessMode::ReadWrite);
        },
        folder, bufferSize, cancellationToken);
}

} // namespace OrvHelper::ZipHelper
