/*
 * Reads and writes small files whole, turning stream failures into errors. Reading is bounded by a
 * length limit, and writeAll goes through a temporary AtomicFile that replaces the old file only
 * at commit.
 */
#include "TextFiles.h"

#include "library/helpers/StreamHelper.h"

#include "platform/FileStream.h"
#include "platform/SafeWrite.h"

namespace Karvello::TextFiles {

QByteArray readAll(const platform::StorageFile& file)
{
    const std::unique_ptr<platform::FileStream> stream = file.open(platform::FileAccessMode::Read);
    // One byte beyond the limit is asked for, so a file that grew past it is noticed: were the
    // limit 10, 11 bytes read would mean too long.
    constexpr qint64 limit = qint64(OrvHelper::StreamHelper::MaxTextLength);
    // Bounded also when the file grows while it is read.
    const QByteArray content = stream->size() > limit ? QByteArray() : stream->read(limit + 1);
    if (stream->size() > limit || content.size() > limit)
        throw platform::Error(platform::ErrorKind::Corrupt, QStringLiteral("The file is too long to be a description"),
                              file.path());
    if (stream->failure())
        stream->throwFailure();
    stream->finish();
    return content;
}

void write(const platform::StorageFile& file, const QByteArray& content)
{
    // Nothing here shortens the file, hence the need for an empty one.
    const std::unique_ptr<platform::FileStream> stream = file.open(platform::FileAccessMode::ReadWrite);
    if (stream->write(content) != content.size())
        platform::throwStreamError(*stream, QStringLiteral("Cannot write the file"), file.path());
    stream->finish();
}

platform::StorageFile writeAll(const platform::StorageFolder& folder, const QString& name, const QByteArray& content)
{
    platform::AtomicFile out(folder, name);
    // When this throws, commit is not reached and the old file stays.
    write(out.file(), content);
    return out.commit();
}

} // namespace Karvello::TextFiles
