#include "ImageHelper.h"

#include "StreamHelper.h"

#include "platform/Error.h"
#include "platform/FileStream.h"
#include "platform/Worker.h"

#include <climits>

namespace OrvHelper::ImageHelper {

namespace {

QByteArray readWhole(const platform::StorageFile& file)
{
    return StreamHelper::AsByteArray(*file.open(platform::FileAccessMode::Read));
}

} // namespace

std::optional<QImage> AsBitmapImage(const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return std::nullopt;
    QImage image = QImage::fromData(bytes);
    if (image.isNull())
        return std::nullopt;
    return image;
}

QCoro::Task<std::optional<QImage>> AsBitmapImageAsync(QByteArray bytes)
{
    co_return co_await platform::runOnWorker({}, [bytes = std::move(bytes)] { return AsBitmapImage(bytes); });
}

QCoro::Task<QImage> AsBitmapImage(platform::StorageFile file)
{
    co_return co_await platform::runOnWorker({}, [file = std::move(file)] {
        std::optional<QImage> image = AsBitmapImage(readWhole(file));
        if (!image)
            throw platform::Error(platform::ErrorKind::Corrupt,
                                  QStringLiteral("The file holds no image that can be decoded"), file.path());
        return std::move(*image);
    });
}

std::optional<QImage> BitmapImageFromFile(const QString& path)
{
    try {
        const std::optional<platform::StorageFile> file = platform::StorageFile::tryFromPath(path);
        if (!file)
            return std::nullopt;
        return AsBitmapImage(readWhole(*file));
    } catch (const platform::Error&) {
        return std::nullopt;
    }
}

std::optional<QImage> AsWriteableBitmap(const QByteArray& bytes)
{
    std::optional<QImage> image = AsBitmapImage(bytes);
    if (image && image->format() != QImage::Format_ARGB32)
        image = image->convertToFormat(QImage::Format_ARGB32);
    return image;
}

QCoro::Task<std::optional<QImage>> AsWriteableBitmapAsync(QByteArray bytes)
{
    co_return co_await platform::runOnWorker({}, [bytes = std::move(bytes)] { return AsWriteableBitmap(bytes); });
}

std::optional<QByteArray> AsByteArray(const QImage& bitmap)
{
    if (bitmap.isNull())
        return std::nullopt;
    if (bitmap.sizeInBytes() > INT_MAX)
        throw platform::Error(platform::ErrorKind::InvalidArgument,
                              QStringLiteral("The bitmap is too large to copy into one array"));
    return QByteArray(reinterpret_cast<const char*>(bitmap.constBits()), static_cast<qsizetype>(bitmap.sizeInBytes()));
}

QCoro::Task<QByteArray> AsByteArray(platform::StorageFile file)
{
    co_return co_await platform::runOnWorker({}, [file = std::move(file)] { return readWhole(file); });
}

} // namespace OrvHelper::ImageHelper
