#include "ZipExtract.h"

#include "ZipEntryCopy.h"
#include "ZipPaths.h"
#include "platform/EveryCore.h"
#include "platform/FileStream.h"
#include "platform/FolderNames.h"
#include "platform/Worker.h"

#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

namespace OrvHelper::ZipHelper {

namespace {
// The mean file size from which a restore writes the files of one folder several at once.
constexpr quint64 ParallelFileSize = quint64(64) << 10;

// Writes the entry into the file that create makes. A copy that does not complete, by an error, a
// failed checksum or a cancel, takes its file away again (through the folder's own lookup of
// `folder`), so that only whole files of the archive are left. A whole file gets the entry's time.
void copyEntry(platform::ZipArchiveEntry& entry, const std::function<std::unique_ptr<platform::FileStream>()>& create,
               const platform::StorageFolder& folder, int bufferSize, std::stop_token token)
{
    const auto source = entry.open();
    std::unique_ptr<platform::FileStream> target = create();
    // The file gets its time back from the archive.
    if (const std::optional<qint64> modified = entry.lastWriteTime())
        target->setModifiedOnFinish(*modified);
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
        if (!CopyEntryContent(*source, *target, bufferSize, token))
            removeWritten();
    } catch (...) {
        removeWritten();
        throw;
    }
}

} // namespace

PlanExtraction::PlanExtraction(platform::StorageFolder destination, int bufferSize)
    : m_destination(std::move(destination)),
      m_bufferSize(bufferSize)
{}

PlanExtraction::~PlanExtraction() = default;

platform::FolderNames& PlanExtraction::names(const platform::StorageFolder& folder)
{
    auto& slot = m_byPlace[folder.hostPath()];
    if (!slot)
        slot = std::make_unique<platform::FolderNames>(folder);
    return *slot;
}

platform::FolderNames& PlanExtraction::folder(const QStringList& components, qsizetype count)
{
    if (count == 0) {
        if (!m_root)
            m_root = &names(m_destination);
        return *m_root;
    }
    const QString key = components.mid(0, count).join(ZipDirectorySeparatorChar);
    if (platform::FolderNames* known = m_byPath.value(key))
        return *known;
    platform::FolderNames& parent = folder(components, count - 1);
    platform::FolderNames& made = names(parent.openOrCreateFolder(components[count - 1]));
    m_byPath.insert(key, &made);
    return made;
}

void PlanExtraction::extract(const std::vector<PlanStep>& steps, std::stop_token cancellationToken)
{
    // The folders, on this thread: the maps above are not shared. A step whose folders fail ends the
    // list; the files before it are still written, as they would be one after the other.
    struct File {
        const PlanStep* step;
        platform::FolderNames* target;
        std::mutex* names; // a folder's names are shared by the files written in it
    };
    std::vector<File> files;
    std::map<platform::FolderNames*, std::mutex> locks;
    std::exception_ptr folderError;
    for (const PlanStep& step : steps) {
        if (cancellationToken.stop_requested())
            return;
        try {
            platform::FolderNames& target = folder(step.folders, step.folders.size());
            if (!step.fileName.isEmpty())
                files.push_back({&step, &target, &locks[&target]});
        } catch (...) {
            folderError = std::current_exception();
            break;
        }
    }

    // The files, several at once: every file before the first failing one is written whole, and its
    // error is the one raised. Small files are bound by their folder's names, which threads writing in
    // one folder would only wait on: they go one run of a folder's files to a thread, larger ones one
    // file to a thread.
    quint64 bytes = 0;
    for (const File& file : files)
        bytes += file.step->entry->length();
    std::vector<std::size_t> starts; // of the items, in files; one more at the end
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (i == 0 || bytes / files.size() >= ParallelFileSize || files[i].target != files[i - 1].target)
            starts.push_back(i);
    }
    starts.push_back(files.size());
    platform::forEachOnEveryCore(starts.size() - 1, cancellationToken, [&](std::size_t item, std::size_t) {
        for (std::size_t i = starts[item]; i < starts[item + 1]; ++i) {
            if (cancellationToken.stop_requested())
                return;
            const File& file = files[i];
            copyEntry(
                *file.step->entry,
                [&] {
                    const std::lock_guard guard(*file.names);
                    return file.target->replaceFile(file.step->fileName);
                },
                file.target->folder(), m_bufferSize, cancellationToken);
        }
    });
    if (folderError && !cancellationToken.stop_requested())
        std::rethrow_exception(folderError);
}

void UnZipToFolder(platform::ZipArchive& zipArchive, const platform::StorageFolder& destinationFolder,
                   const QString& itemPath, bool childItemsOnly, int bufferSize, std::stop_token cancellationToken)
{
    const ExtractionPlan plan(zipArchive, itemPath, childItemsOnly, destinationFolder, Destination::AsItIs);
    PlanExtraction(destinationFolder, bufferSize).extract(plan.steps(), cancellationToken);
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
    // Storage refuses every name that could lead elsewhere (NameRule.h).
    if (cancellationToken.stop_requested() || filePath.isEmpty())
        return;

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
