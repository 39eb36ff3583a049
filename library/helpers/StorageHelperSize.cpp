/*
 * Adds up file sizes over a folder tree with one of two recursive walks. The walk over folder
 * objects lets storage errors out, while the walk over paths catches them folder by folder and
 * keeps its partial sum. The public overloads only choose the walk and supply a missing callback
 * or starting count. The task versions run the blocking overloads on a worker and hand them the
 * same stop token, which both walks test before each file and each subfolder.
 */
#include "StorageHelperSize.h"

#include "platform/Worker.h"

namespace OrvHelper::StorageHelper {

namespace {

quint64 walkFolder(const platform::StorageFolder& folder, const SizeProgress& progress, quint64 progressed,
                   const std::stop_token& token)
{
    if (token.stop_requested())
        return 0;
    quint64 total = 0;
    for (const platform::StorageFile& file : folder.files()) {
        if (token.stop_requested())
            return total;
        total += GetFileSize(file);
        // An empty callback must be skipped, because calling an empty std::function throws.
        if (progress)
            progress(progressed + total);
    }
    for (const platform::StorageFolder& subfolder : folder.folders()) {
        if (token.stop_requested())
            return total;
        // The subfolder reports on top of what is already counted, but returns only its own bytes.
        // With 100 bytes here and a 30-byte file below, the callback sees 130, the call returns 30
        // and total becomes 130.
        total += walkFolder(subfolder, progress, progressed + total, token);
    }
    return total;
}

// As walkFolder, but a storage error ends this folder's walk with its partial total.
quint64 walkPath(const QString& path, const SizeProgress& progress, quint64 progressed, const std::stop_token& token)
{
    if (token.stop_requested())
        return 0;
    std::optional<platform::StorageFolder> folder;
    std::vector<platform::StorageFile> files;
    // The try blocks enclose only storage calls, so an exception from the progress callback still
    // reaches the caller.
    try {
        folder = platform::StorageFolder::fromPath(path);
        files = folder->files();
    } catch (const platform::Error&) {
        return 0;
    }
    quint64 total = 0;
    for (const platform::StorageFile& file : files) {
        if (token.stop_requested())
            return total;
        quint64 size = 0;
        try {
            size = file.size();
        } catch (const platform::Error&) {
            // One unreadable file ends this folder: its remaining files and all its subfolders are
            // left out. Sizes 10 and 20 followed by a failure give 30.
            return total;
        }
        total += size;
        if (progress)
            progress(progressed + total);
    }
    std::vector<platform::StorageFolder> subfolders;
    try {
        subfolders = folder->folders();
    } catch (const platform::Error&) {
        return total;
    }
    for (const platform::StorageFolder& subfolder : subfolders) {
        if (token.stop_requested())
            return total;
        // Recursing by path makes each subfolder catch its own errors, so a failing one adds its
        // partial sum and its siblings are still walked.
        total += walkPath(subfolder.path(), progress, progressed + total, token);
    }
    return total;
}

} // namespace

quint64 GetFileSize(const platform::StorageFile& file)
{
    return file.size();
}

quint64 Calculate_DirectorySize(const platform::StorageFolder& folder, std::stop_token cancellationToken)
{
    return walkFolder(folder, {}, 0, cancellationToken);
}

quint64 Calculate_DirectorySize(const platform::StorageFolder& folder, const SizeProgress& progress, quint64 progressed,
                                std::stop_token cancellationToken)
{
    // The starting count shifts only the reported values; the result leaves it out.
    return walkFolder(folder, progress, progressed, cancellationToken);
}

quint64 Calculate_DirectorySize(const QString& DirectoryPath_, std::stop_token cancellationToken)
{
    return walkPath(DirectoryPath_, {}, 0, cancellationToken);
}

quint64 Calculate_DirectorySize(const QString& DirectoryPath_, const SizeProgress& progress, quint64 progressed,
                                std::stop_token cancellationToken)
{
    return walkPath(DirectoryPath_, progress, progressed, cancellationToken);
}

QCoro::Task<quint64> Calculate_DirectorySize_async(platform::StorageFolder folder, std::stop_token cancellationToken)
{
    // The lambda copies its captures because this function returns before the work is done. The
    // token serves twice: runOnWorker gets it for the task, and the walk tests it to stop midway.
    return platform::runOnWorker(cancellationToken, [=] { return Calculate_DirectorySize(folder, cancellationToken); });
}

QCoro::Task<quint64> Calculate_DirectorySize_async(platform::StorageFolder folder, SizeProgress progress,
                                                   std::stop_token cancellationToken)
{
    return platform::runOnWorker(cancellationToken,
                                 [=] { return Calculate_DirectorySize(folder, progress, 0, cancellationToken); });
}

QCoro::Task<quint64> Calculate_DirectorySize_async(QString DirectoryPath_, std::stop_token cancellationToken)
{
    return platform::runOnWorker(cancellationToken,
                                 [=] { return Calculate_DirectorySize(DirectoryPath_, cancellationToken); });
}

QCoro::Task<quint64> Calculate_DirectorySize_async(QString DirectoryPath_, SizeProgress progress,
                                                   std::stop_token cancellationToken)
{
    return platform::runOnWorker(
        cancellationToken, [=] { return Calculate_DirectorySize(DirectoryPath_, progress, 0, cancellationToken); });
}

} // namespace OrvHelper::StorageHelper
