#pragma once

#include "platform/Storage.h"

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QImage>
#include <QString>

#include <optional>

// Images from encoded bytes, files and bitmaps. A bitmap image is a QImage as decoded; a writable
// bitmap is a QImage in Format_ARGB32, whose pixel buffer is its bytes.
namespace OrvHelper::ImageHelper {

// The image the bytes encode; none for no bytes or bytes that do not decode.
std::optional<QImage> AsBitmapImage(const QByteArray& bytes);
// The same, decoded on a worker.
QCoro::Task<std::optional<QImage>> AsBitmapImageAsync(QByteArray bytes);
// The image in the file, read and decoded on a worker. Throws platform::Error: the file's own, or
// Corrupt when its content does not decode.
QCoro::Task<QImage> AsBitmapImage(platform::StorageFile file);
// The image in the file at path (phone or host form); none when no file is there or it cannot be read
// or decoded.
std::optional<QImage> BitmapImageFromFile(const QString& path);

// As AsBitmapImage, in the writable bitmap's format, of the image's pixel width and height.
std::optional<QImage> AsWriteableBitmap(const QByteArray& bytes);
QCoro::Task<std::optional<QImage>> AsWriteableBitmapAsync(QByteArray bytes);

// A copy of the bitmap's whole pixel buffer; none for a bitmap without one. A buffer larger than
// 2^31 - 1 bytes is a platform::Error (InvalidArgument).
std::optional<QByteArray> AsByteArray(const QImage& bitmap);
// The file's whole content, read on a worker. Throws the file's platform::Error.
QCoro::Task<QByteArray> AsByteArray(platform::StorageFile file);

} // namespace OrvHelper::ImageHelper
