#include "ZipRead.h"

#include "ZipEntries.h"
#include "ZipPaths.h"
#include "library/helpers/StreamHelper.h"

#include <QStringDecoder>

namespace OrvHelper::ZipHelper {

bool ReadZipEntry(platform::ZipArchive& zipArchive, const QString& entryPath, const EntryAction& readAction,
                  std::stop_token cancellationToken)
{
    if (!ContainsFolderOrAnyEntry(zipArchive, entryPath))
        return false;
    if (!IsZipDirectory(entryPath)) {
        platform::ZipArchiveEntry* entry = zipArchive.getEntry(entryPath);
        if (!entry)
            return false;
        if (readAction)
            readAction(*entry);
        return true;
    }
    for (platform::ZipArchiveEntry* entry : GetChildEntries(zipArchive, entryPath)) {
        if (cancellationToken.stop_requested())
            return false;
        if (readAction)
            readAction(*entry);
    }
    return true;
}

bool ReadZipEntry(const platform::StorageFile& zipFile, const QString& entryPath, const EntryAction& readAction,
                  std::stop_token cancellationToken)
{
    platform::ZipArchive archive(zipFile, platform::ZipArchiveMode::Read);
    const bool found = ReadZipEntry(archive, entryPath, readAction, cancellationToken);
    archive.close();
    return found;
}

void ReadZipArchive(const platform::StorageFile& zipFile, const ArchiveReadAction& readAction,
                    const ArchiveReadAction& readActionAsync)
{
    platform::ZipArchive archive(zipFile, platform::ZipArchiveMode::Read);
    if (readActionAsync)
        readActionAsync(archive);
    if (readAction)
        readAction(archive);
    archive.close();
}

std::optional<QString> ReadFileAsText(platform::ZipArchive& zipArchive, const QString& entryPath, int CopyBufferSize)
{
    platform::ZipArchiveEntry* entry = zipArchive.getEntry(entryPath);
    if (!entry)
        return std::nullopt;
    // The reader stops an entry at its recorded length, so that length bounds what is held in memory.
    if (entry->length() > StreamHelper::MaxTextLength)
        throw platform::Error(platform::ErrorKind::Corrupt,
                              QStringLiteral("The entry \"%1\" is too long to be a text").arg(entryPath),
                              zipArchive.file().path());
    const auto stream = entry->open();
    const QByteArray bytes = StreamHelper::ToArray_Ex(*stream, CopyBufferSize);
    // Ending the stream checks the entry's checksum.
    stream->finish();
    // QString::fromUtf8 would drop a leading byte-order mark; the text keeps it as its character.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    return QString(utf8(bytes));
}

std::optional<QString> ZipArchiveReadFileAsText(const platform::StorageFile& zipFile, const QString& entryPath,
                                                int CopyBufferSize)
{
    platform::ZipArchive archive(zipFile, platform::ZipArchiveMode::Read);
    std::optional<QString> text = ReadFileAsText(archive, entryPath, CopyBufferSize);
    archive.close();
    return text;
}

} // namespace OrvHelper::ZipHelper
