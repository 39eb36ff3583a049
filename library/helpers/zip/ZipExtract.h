#pragma once

#include "ExtractionPlan.h"

#include "platform/Storage.h"
#include "platform/archive/ZipArchive.h"

#include <QCoro/QCoroTask>
#include <QHash>
#include <QString>

#include <filesystem>
#include <map>
#include <memory>
#include <stop_token>
#include <vector>

namespace platform {
class FolderNames;
}

namespace OrvHelper::ZipHelper {

// Carries out the steps of an extraction plan into its destination: each step opens or makes its
// folders (each folder listed once for the whole extraction) and writes its file from the entry,
// replacing a file of that name. The folders of every step are made first, in plan order, on the
// calling thread; then the files are written several at once, on one thread per core, each file by one
// thread. It refuses nothing the plan accepted; what fails is the input or output itself. A copy that
// does not complete (an error, a failed checksum, the token) takes its file away again, so that only
// whole files of the archive are left, and every file of a step before a failing one is written whole.
// The error raised is the one of the first failing step in plan order, once every thread has stopped;
// no thread outlives the call.
class PlanExtraction {
public:
    PlanExtraction(platform::StorageFolder destination, int bufferSize);
    ~PlanExtraction();
    PlanExtraction(const PlanExtraction&) = delete;
    PlanExtraction& operator=(const PlanExtraction&) = delete;

    // Stops quietly when the token is set. One call at a time.
    void extract(const std::vector<PlanStep>& steps, std::stop_token cancellationToken);

private:
    platform::FolderNames& names(const platform::StorageFolder& folder);
    platform::FolderNames& folder(const QStringList& components, qsizetype count);

    platform::StorageFolder m_destination;
    int m_bufferSize;
    platform::FolderNames* m_root = nullptr;
    // Each folder known once by its place on disk, so that two spellings of one share its names.
    std::map<std::filesystem::path, std::unique_ptr<platform::FolderNames>> m_byPlace;
    QHash<QString, platform::FolderNames*> m_byPath;
};

// Extracts into destinationFolder what an ExtractionPlan of these arguments takes, against the folder
// as it stands: nothing is written unless the whole plan passes. The token stops the extraction
// quietly; a file being copied is taken away again.
void UnZipToFolder(platform::ZipArchive& zipArchive, const platform::StorageFolder& destinationFolder,
                   const QString& itemPath, bool childItemsOnly, int bufferSize, std::stop_token cancellationToken);
// Opens the archive only for reading.
void UnZipToFolder(const platform::StorageFile& zipFile, const platform::StorageFolder& destinationFolder,
                   const QString& itemPath, bool childItemsOnly, int bufferSize, std::stop_token cancellationToken);

// The same on a worker started with the token: a token already set ends the task with
// OperationCanceledError before anything is read. The archive must outlive the task.
QCoro::Task<void> UnZipToFolderAsync(platform::ZipArchive& zipArchive, platform::StorageFolder destinationFolder,
                                     QString itemPath, bool childItemsOnly, int bufferSize,
                                     std::stop_token cancellationToken);
QCoro::Task<void> UnZipToFolderAsync(platform::StorageFile zipFile, platform::StorageFolder destinationFolder,
                                     QString itemPath, bool childItemsOnly, int bufferSize,
                                     std::stop_token cancellationToken);

// Writes the entry at filePath inside unzipFolder: the folders before its last '/' are opened or
// created; a directory entry produces only them; a file entry becomes the file of the entry's own
// name there. Nothing for an empty filePath or a set token; storage refuses every component that
// could lead elsewhere.
void UnzipEntryToFolder(platform::ZipArchiveEntry& entry, const QString& filePath,
                        const platform::StorageFolder& unzipFolder, int bufferSize, std::stop_token cancellationToken);

} // namespace OrvHelper::ZipHelper
