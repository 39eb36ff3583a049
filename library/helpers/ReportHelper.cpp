#include "ReportHelper.h"

#include "detail/CheckedIo.h"

#include "platform/FileStream.h"

#include <memory>

namespace OrvHelper::ReportHelper {

platform::StorageFile ReportToFile(const platform::StorageFolder& parentFolder, const QString& fileName,
                                   platform::CreationCollisionOption creationCollisionOption,
                                   const QStringList& reports)
{
    QByteArray lines;
    for (const QString& report : reports) {
        lines += report.toUtf8();
        lines += "\r\n";
    }
    const platform::StorageFile file = parentFolder.createFile(fileName, creationCollisionOption);
    const std::unique_ptr<platform::FileStream> out = file.open(platform::FileAccessMode::ReadWrite);
    try {
        detail::seekTo(*out, out->size());
        detail::writeAll(*out, lines.constData(), lines.size());
        out->finish();
    } catch (...) {
        out->close();
        throw;
    }
    return file;
}

} // namespace OrvHelper::ReportHelper
