#include "StorageHelperCopy.h"

#include "StorageHelperLookup.h"

#include "platform/EveryCore.h"
#include "platform/Worker.h"

#include <algorithm>

namespace OrvHelper::StorageHelper {

namespace {

void deleteItem(const platform::StorageFolder::Item& item, platform::StorageDeleteOption option)
{
    std::visit([option](const auto& kind) { kind.deleteItem(option); }, item);
}

// The folder at path, created with the folders leading to it when missing.
platform::StorageFolder ensureFolder(const QString& path)
{
    if (const auto folder = platform::StorageFolder::tryFromPath(path))
        return *folder;
    QString trimmed = path;
    while (trimmed.size() > 1 && (trimmed.endsWith(QLatin1Char('/')) || trimmed.endsWith(QLatin1Char('\\'))))
        trimmed.chop(1);
    const qsizetype cut = std::max(trimmed.lastIndexOf(QLatin1Char('/')), trimmed.lastIndexOf(QLatin1Char('\\')));
    if (cut < 0 || cut == trimmed.size() - 1)
        return platform::StorageFolder::fromPath(path);
    QString parent = trimmed.left(cut + 1);
    // Keep the separator only where the parent is a root ("/" or "C:\").
    if (parent.size() > 1 && !(parent.size() == 3 && parent.at(1) == QLatin1Char(':')))
        parent.chop(1);
    return ensureFolder(parent).createFolder(trimmed.mid(cut + 1), platform::CreationCollisionOption::OpenIfExists);
}

void copyByPath(const platform::StorageFolder& source, const platform::StorageFolder& target,
                const std::stop_token& token)
{
    if (token.stop_requested())
        return;
    for (const platform::StorageFile& file : source.files()) {
        if (token.stop_requested())
            return;
        file.copyTo(target, file.name(), platform::NameCollisionOption::ReplaceExisting);
    }
    for (const platform::StorageFolder& folder : source.folders()) {
        if (token.stop_requested())
            return;
        copyByPath(folder, target.createFolder(folder.name(), platform::CreationCollisionOption::OpenIfExists), token);
    }
}

} // namespace

bool DeleteItemsAsync(const platform::StorageFolder& folder, platform::StorageDeleteOption storageDeleteOption)
{
    const std::vector<platform::StorageFolder::Item> items = folder.items();
    // Subfolders are deleted several at once, each on one thread; files side by side would only wait
    // on their folder, so a folder of files alone is emptied on this thread.
    const auto subfolders = std::count_if(items.begin(), items.end(), [](const platform::StorageFolder::Item& item) {
        return std::holds_alternative<platform::StorageFolder>(item);
    });
    platform::forEachOnEveryCore(
        items.size(), std::stop_token(), [&](std::size_t i, std::size_t) { deleteItem(items[i], storageDeleteOption); },
        subfolders > 1 ? 0 : 1);
    return true;
}

void CopyDirectory(const platform::StorageFolder& source, const platform::StorageFolder& target,
                   platform::NameCollisionOption nameCollisionOption, std::stop_token cancellationToken,
                   const CountProgress& filesProgress, int filesCopied, const CountProgress& foldersProgress,
                   int foldersCopied)
{
    if (cancellationToken.stop_requested())
        return;
    for (const platform::StorageFile& file : source.files()) {
        if (cancellationToken.stop_requested())
            return;
        file.copyTo(target, file.name(), nameCollisionOption);
        if (filesProgress)
            filesProgress(++filesCopied);
    }
    for (const platform::StorageFolder& folder : source.folders()) {
        if (cancellationToken.stop_requested())
            return;
        const auto targetFolder = GetOrCreateFolderAsync(target, folder.name());
        if (!targetFolder)
            continue;
        CopyDirectory(folder, *targetFolder, nameCollisionOption, cancellationToken, filesProgress, filesCopied,
                      foldersProgress, foldersCopied);
        if (foldersProgress)
            foldersProgress(++foldersCopied);
    }
}

QCoro::Task<void> CopyDirectoryAsync(platform::StorageFolder source, platform::StorageFolder target,
                                     platform::NameCollisionOption nameCollisionOption,
                                     std::stop_token cancellationToken, CountProgress filesProgress,
                                     CountProgress foldersProgress)
{
    return platform::runOnWorker(cancellationToken, [=] {
        CopyDirectory(source, target, nameCollisionOption, cancellationToken, filesProgress, 0, foldersProgress, 0);
    });
}

void CopyDirectory(const QString& source, const QString& target, std::stop_token cancellationToken)
{
    if (cancellationToken.stop_requested())
        return;
    const platform::StorageFolder from = platform::StorageFolder::fromPath(source);
    copyByPath(from, ensureFolder(target), cancellationToken);
}

QCoro::Task<void> CopyDirectoryAsync(QString sourceDir, QString targetDir, std::stop_token cancellationToken)
{
    return platform::runOnWorker(cancellationToken, [=] { CopyDirectory(sourceDir, targetDir, cancellationToken); });
}

} // namespace OrvHelper::StorageHelper
