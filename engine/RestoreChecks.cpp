// What a restore makes sure of before it deletes anything in the data folder.
#include "RestoreChecks.h"

#include "library/helpers/zip/ZipEntries.h"
#include "library/helpers/zip/ZipPaths.h"

#include "platform/PhonePaths.h"
#include "platform/archive/ZipArchive.h"

#include <QByteArray>
#include <QFile>
#include <QHash>
#include <QSet>

#include <climits>

namespace Karvello::RestoreChecks {

namespace {

bool startsWithDrive(const QString& path)
{
    return path.size() >= 2 && path[1] == u':' && path[0].isLetter() && path[0].unicode() < 0x80;
}

[[noreturn]] void refuse(platform::ErrorKind kind, const QString& message, const platform::StorageFile& zipFile)
{
    throw platform::Error(kind, message, zipFile.path());
}

// The target's components; refused when it is absolute or has an empty, "." or ".." component, or
// one that storage would refuse half way (holding NUL, or too long for the file system). The phone
// reads '\' as a separator too, so it separates components here as well.
QStringList components(const QString& target, const platform::ZipArchiveEntry& entry)
{
    QString path = target;
    path.replace(u'\\', u'/');
    QStringList parts = path.split(u'/');
    if (OrvHelper::ZipHelper::IsZipDirectory(path))
        parts.removeLast();
    bool safe = !path.startsWith(u'/') && !startsWithDrive(path);
    for (const QString& part : std::as_const(parts)) {
        if (part.isEmpty() || part == QStringLiteral(".") || part == QStringLiteral("..") || part.contains(QChar()) ||
            QFile::encodeName(part).size() > NAME_MAX)
            safe = false;
    }
    if (!safe)
        refuse(platform::ErrorKind::InvalidName,
               QStringLiteral("The entry \"%1\" names no place inside the data folder").arg(entry.fullName()),
               entry.archive().file());
    return parts;
}

void readToEnd(platform::ZipArchiveEntry& entry, std::stop_token cancellationToken)
{
    const auto stream = entry.open();
    QByteArray buffer(OrvHelper::ZipHelper::DefaultBufferSize, Qt::Uninitialized);
    for (;;) {
        if (cancellationToken.stop_requested()) {
            stream->close();
            throw platform::OperationCanceledError();
        }
        const qint64 got = stream->read(buffer.data(), buffer.size());
        if (got < 0)
            platform::throwStreamError(*stream, QStringLiteral("Cannot read the entry \"%1\"").arg(entry.fullName()),
                                       entry.archive().file().path());
        if (got == 0)
            break;
    }
    stream->finish();
}

} // namespace

void checkArchive(const platform::StorageFile& zipFile, const QString& itemPath, bool requireEntries,
                  std::stop_token cancellationToken)
{
    platform::ZipArchive archive(zipFile, platform::ZipArchiveMode::Read);
    const QString dir = OrvHelper::ZipHelper::ZipEntryPath_TryRemoveOneEnd(itemPath);
    const std::vector<platform::ZipArchiveEntry*> entries =
        dir.isEmpty() ? archive.entries() : OrvHelper::ZipHelper::GetChildEntries(archive, dir);
    if (requireEntries && entries.empty())
        refuse(platform::ErrorKind::NotFound, QStringLiteral("The archive holds nothing under \"%1\"").arg(dir),
               zipFile);

    // Keys ignore case, as the phone's file system does.
    QHash<QString, const platform::ZipArchiveEntry*> files;
    QHash<QString, const platform::ZipArchiveEntry*> folders;
    for (platform::ZipArchiveEntry* entry : entries) {
        const QString target = entry->fullName().mid(dir.size());
        if (target.isEmpty())
            continue;
        const QStringList parts = components(target, *entry);
        const bool isDirectory = OrvHelper::ZipHelper::IsZipDirectory(entry->fullName());
        QString key;
        for (qsizetype i = 0; i < parts.size(); ++i) {
            key += (i ? QStringLiteral("/") : QString()) + parts[i].toCaseFolded();
            const bool last = i == parts.size() - 1;
            const platform::ZipArchiveEntry* other = nullptr;
            if (last && !isDirectory) {
                other = files.value(key, nullptr);
                if (!other)
                    other = folders.value(key, nullptr);
                files.insert(key, entry);
            } else {
                other = files.value(key, nullptr);
                folders.insert(key, entry);
            }
            if (other && other != entry)
                refuse(platform::ErrorKind::AlreadyExists,
                       QStringLiteral("The entries \"%1\" and \"%2\" land on one path")
                           .arg(other->fullName(), entry->fullName()),
                       zipFile);
        }
    }
    // A folder's entry too, for its local header must agree with the directory.
    for (platform::ZipArchiveEntry* entry : entries)
        readToEnd(*entry, cancellationToken);
    // The entries outside itemPath are not restored, but one that a damaged name moved out of it would
    // be missed: opening an entry checks its local header against the directory.
    if (!dir.isEmpty()) {
        for (platform::ZipArchiveEntry* entry : archive.entries())
            entry->open()->close();
    }
    archive.close();
}

void checkNotInside(const platform::StorageFolder& dataFolder, const platform::StorageItem& item)
{
    if (platform::isWithin(item.hostPath(), dataFolder.hostPath()))
        throw platform::Error(
            platform::ErrorKind::AccessDenied,
            QStringLiteral("Emptying the data folder \"%1\" would delete this backup item").arg(dataFolder.path()),
            item.path());
}

} // namespace Karvello::RestoreChecks
