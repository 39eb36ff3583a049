#include "MemberEntries.h"

#include "library/helpers/zip/ZipEntries.h"

#include "platform/archive/ZipArchive.h"

#include <algorithm>

namespace Karvello::MemberEntries {

bool removeAll(const platform::StorageFile& zipFile, const QString& prefix)
{
    platform::ZipArchive archive(zipFile, platform::ZipArchiveMode::Update);
    // Unlike ZipHelper::DeleteEntry, which takes a directory's own entry alone when it has one.
    const std::vector<platform::ZipArchiveEntry*> entries = OrvHelper::ZipHelper::GetChildEntries(archive, prefix);
    for (platform::ZipArchiveEntry* entry : entries)
        entry->remove();
    archive.close();
    return !entries.empty();
}

bool keepOnly(const platform::StorageFile& zipFile, const QStringList& prefixes)
{
    platform::ZipArchive archive(zipFile, platform::ZipArchiveMode::Update);
    bool removed = false;
    for (platform::ZipArchiveEntry* entry : archive.entries()) {
        const bool listed = std::ranges::any_of(
            prefixes, [&](const QString& prefix) { return entry->fullName().startsWith(prefix, Qt::CaseInsensitive); });
        if (!listed) {
            entry->remove();
            removed = true;
        }
    }
    archive.close();
    return removed;
}

void ensurePresent(const platform::StorageFile& zipFile, const QString& prefix)
{
    platform::ZipArchive archive(zipFile, platform::ZipArchiveMode::Update);
    if (!OrvHelper::ZipHelper::ContainsFolderOrAnyEntry(archive, prefix))
        archive.createEntry(prefix);
    archive.close();
}

void checkHolds(const platform::StorageFile& zipFile, const QStringList& prefixes)
{
    platform::ZipArchive archive(zipFile, platform::ZipArchiveMode::Read);
    for (const QString& prefix : prefixes) {
        if (!OrvHelper::ZipHelper::ContainsFolderOrAnyEntry(archive, prefix))
            throw platform::Error(platform::ErrorKind::Corrupt,
                                  QStringLiteral("The archive holds nothing of the application ") + prefix,
                                  zipFile.path());
    }
    archive.close();
}

} // namespace Karvello::MemberEntries
