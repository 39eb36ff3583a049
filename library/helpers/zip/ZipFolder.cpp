#include "ZipFolder.h"

#include "ZipPaths.h"
#include "ZipReadAhead.h"
#include "ZipStreamAhead.h"
#include "library/helpers/StreamHelper.h"
#include "library/helpers/detail/CheckedIo.h"
#include "platform/Worker.h"

#include <algorithm>
#include <optional>

namespace OrvHelper::ZipHelper {

namespace {

constexpr int kLargeFileBufferSize = 1 << 20;
// From this size on a file stored as it is is read on a thread of its own while the archive writes
// what came before: below it, starting the thread would cost about what the overlap saves. A file
// deflated is not: the workers set the pace there, and reading ahead only held more memory (a 256 MiB
// text file backed up as fast either way, and the 5 GiB one with 18 MiB more at its peak).
constexpr qint64 kReadAheadFrom = qint64(2) * kLargeFileBufferSize;

QString folderPrefix(const QString& parent, const platform::StorageFolder& folder, bool includeFolder)
{
    QString prefix;
    if (!parent.isEmpty())
        prefix = WithoutTrailingSeparators(parent) + ZipDirectorySeparatorChar;
    if (includeFolder)
        prefix += folder.name() + ZipDirectorySeparatorChar;
    return prefix;
}

// The archive may lie inside the folder it is made of; reading it into itself would never end well.
// Storage resolves the links on the way to an item, so one file has one host path.
bool isArchiveFile(const platform::ZipArchive& archive, const platform::StorageFile& file)
{
    return archive.file().hostPath() == file.hostPath();
}

// Streams the file into the entry created for it at that level, with the file's modification time.
void streamFile(platform::ZipArchiveEntry& entry, const platform::StorageFile& file, platform::CompressionLevel level,
                int bufferSize, const std::stop_token& cancellationToken)
{
    entry.setLastWriteTime(file.dateModifiedTicks());
    const auto source = file.open(platform::FileAccessMode::Read);
    const qint64 size = source->size();
    const auto target = entry.open(static_cast<quint64>(size));
    // A file larger than the buffer is read a MiB at a time, in few reads; the archive cuts what it
    // is given into the blocks its workers compress.
    const int copySize = size > bufferSize ? std::max(bufferSize, kLargeFileBufferSize) : bufferSize;
    if (size >= kReadAheadFrom && level == platform::CompressionLevel::NoCompression)
        CopyAhead(*source, *target, std::size_t(copySize), cancellationToken);
    else
        StreamHelper::CopyToStream(*source, *target, copySize, true, cancellationToken);
    // Both streams are closed quietly by their destructors when anything above throws.
    target->finish();
    source->finish();
}

// AddFile for file i of a folder read ahead: the same entry, time, content and errors, in the same order.
void addReadAhead(platform::ZipArchive& zipArchive, const platform::StorageFile& file, const QString& prefix,
                  platform::CompressionLevel level, int bufferSize, const std::stop_token& cancellationToken,
                  ZipReadAhead& ahead, std::size_t i)
{
    platform::ZipArchiveEntry* entry = zipArchive.createEntry(prefix + file.name(), level);
    std::optional<ZipReadAhead::File> read = ahead.take(i);
    if (!read) {
        streamFile(*entry, file, level, bufferSize, cancellationToken);
        return;
    }
    entry->setLastWriteTime(read->modified);
    const auto target = entry->open(read->size);
    detail::writeAll(*target, read->content.get(), qint64(read->size));
    target->finish();
}

} // namespace

QCoro::Task<void> ZipFolderAsync(platform::StorageFolder sourceFolder, platform::StorageFile zipFile,
                                 QString ParentFolderRelativePath, platform::CompressionLevel CompressionLevel,
                                 int bufferSize, std::stop_token cancellationToken, bool incloudeFolder,
                                 bool incloudeEmptyFolder, ArchiveAction OnSuccessFinish,
                                 ArchiveAction OnSuccessFinishAsync)
{
    return platform::runOnWorker(cancellationToken, [=] {
        platform::ZipArchive archive(zipFile, platform::ZipArchiveMode::Update);
        const QString prefix = folderPrefix(ParentFolderRelativePath, sourceFolder, incloudeFolder);
        if (AddFolder(archive, sourceFolder, prefix, CompressionLevel, bufferSize, cancellationToken,
                      incloudeEmptyFolder)) {
            if (OnSuccessFinishAsync)
                OnSuccessFinishAsync(archive);
            if (OnSuccessFinish)
                OnSuccessFinish(archive);
        }
        // On an error the archive's destructor closes it quietly and the first error goes on.
        archive.close();
    });
}

bool AddFolder(platform::ZipArchive& zipArchive, const platform::StorageFolder& folder,
               const QString& ParentFolderRelativePath, platform::CompressionLevel CompressionLevel, int bufferSize,
               std::stop_token cancellationToken, bool incloudeEmptyFolder)
{
    // One listing gives both the files and the folders, in the order the separate listings give them.
    std::vector<platform::StorageFile> files;
    std::vector<platform::StorageFolder> folders;
    for (platform::StorageFolder::Item& item : folder.items()) {
        if (auto* file = std::get_if<platform::StorageFile>(&item)) {
            if (!isArchiveFile(zipArchive, *file))
                files.push_back(std::move(*file));
        } else {
            folders.push_back(std::get<platform::StorageFolder>(std::move(item)));
        }
    }
    {
        std::optional<ZipReadAhead> ahead;
        if (files.size() >= ZipReadAhead::kFrom)
            ahead.emplace(files);
        for (std::size_t i = 0; i < files.size(); ++i) {
            if (cancellationToken.stop_requested())
                return false;
            if (ahead)
                addReadAhead(zipArchive, files[i], ParentFolderRelativePath, CompressionLevel, bufferSize,
                             cancellationToken, *ahead, i);
            else
                AddFile(zipArchive, files[i], ParentFolderRelativePath, CompressionLevel, bufferSize,
                        cancellationToken);
        }
    }

    // An empty prefix would name no entry: an empty root folder is an archive without entries.
    if (incloudeEmptyFolder && files.empty() && folders.empty() && !ParentFolderRelativePath.isEmpty())
        zipArchive.createEntry(ParentFolderRelativePath);

    for (const auto& subfolder : folders) {
        if (cancellationToken.stop_requested())
            return false;
        AddFolder(zipArchive, subfolder, ParentFolderRelativePath + subfolder.name() + ZipDirectorySeparatorChar,
                  CompressionLevel, bufferSize, cancellationToken, incloudeEmptyFolder);
    }
    return !cancellationToken.stop_requested();
}

bool AddFile(platform::ZipArchive& zipArchive, const platform::StorageFile& file,
             const QString& ParentFolderRelativePath, platform::CompressionLevel CompressionLevel, int bufferSize,
             std::stop_token cancellationToken)
{
    platform::ZipArchiveEntry* entry = zipArchive.createEntry(ParentFolderRelativePath + file.name(), CompressionLevel);
    streamFile(*entry, file, CompressionLevel, bufferSize, cancellationToken);
    return !cancellationToken.stop_requested();
}

} // namespace OrvHelper::ZipHelper
