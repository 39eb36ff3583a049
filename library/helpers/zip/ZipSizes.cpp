/*
 * Adds up the sizes of the entries that one path matches. The public functions choose which size
 * counts and pass it to sumOf as a function; its archive overload has ReadZipEntry call that
 * function for each entry visited, and its file overload opens and closes an archive around the
 * same sum.
 */
#include "ZipSizes.h"

#include "ZipRead.h"

namespace OrvHelper::ZipHelper {

namespace {

template <typename Length>
std::optional<quint64> sumOf(platform::ZipArchive& archive, const QString& entryPath, std::stop_token token,
                             Length length)
{
    quint64 sum = 0;
    // Entries of 100 and 250 bytes give 350. If ReadZipEntry answers false after the first, the
    // 100 gathered so far is dropped and the caller gets none.
    if (!ReadZipEntry(archive, entryPath, [&](platform::ZipArchiveEntry& entry) { sum += length(entry); }, token))
        return std::nullopt;
    return sum;
}

template <typename Length>
std::optional<quint64> sumOf(const platform::StorageFile& file, const QString& entryPath, std::stop_token token,
                             Length length)
{
    platform::ZipArchive archive(file, platform::ZipArchiveMode::Read);
    std::optional<quint64> sum = sumOf(archive, entryPath, token, length);
    archive.close();
    return sum;
}

// This function and the next have the same signature, so both are passed as the same Length type.
quint64 compressed(const platform::ZipArchiveEntry& entry)
{
    return entry.compressedLength();
}
quint64 uncompressed(const platform::ZipArchiveEntry& entry)
{
    return entry.length();
}

} // namespace

std::optional<quint64> GetCompressedSize(platform::ZipArchive& zipArchive, const QString& entryPath,
                                         std::stop_token cancellationToken)
{
    return sumOf(zipArchive, entryPath, cancellationToken, compressed);
}

std::optional<quint64> GetUncompressedSize(platform::ZipArchive& zipArchive, const QString& entryPath,
                                           std::stop_token cancellationToken)
{
    return sumOf(zipArchive, entryPath, cancellationToken, uncompressed);
}

std::optional<quint64> GetCompressedSize(const platform::StorageFile& zipFile, const QString& entryPath,
                                         std::stop_token cancellationToken)
{
    return sumOf(zipFile, entryPath, cancellationToken, compressed);
}

std::optional<quint64> GetUncompressedSize(const platform::StorageFile& zipFile, const QString& entryPath,
                                           std::stop_token cancellationToken)
{
    return sumOf(zipFile, entryPath, cancellationToken, uncompressed);
}

} // namespace OrvHelper::ZipHelper
