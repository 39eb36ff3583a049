#include "TextFiles.h"

#include "platform/FileStream.h"
#include "platform/SafeWrite.h"

namespace Karvello::TextFiles {

QByteArray readAll(const platform::StorageFile& file)
{
    const std::unique_ptr<platform::FileStream> stream = file.open(platform::FileAccessMode::Read);
    const QByteArray content = stream->readAll();
    if (stream->failure())
        stream->throwFailure();
    stream->finish();
    return content;
}

void write(const platform::StorageFile& file, const QByteArray& content)
{
    const std::unique_ptr<platform::FileStream> stream = file.open(platform::FileAccessMode::ReadWrite);
    if (stream->write(content) != content.size())
        platform::throwStreamError(*stream, QStringLiteral("Cannot write the file"), file.path());
    stream->finish();
}

platform::StorageFile writeAll(const platform::StorageFolder& folder, const QString& name, const QByteArray& content)
{
    platform::AtomicFile out(folder, name);
    write(out.file(), content);
    return out.commit();
}

} // namespace Karvello::TextFiles
