#pragma once

#include "ValueConverter.h"

namespace OrvHelper::Converters {

// Encoded image bytes (a QByteArray) to the image they decode to (a QImage); none for bytes that do
// not decode or any other value. No way back.
class BytesBitmapImageConverter : public ValueConverter {
public:
    QVariant Convert(const QVariant& value, QMetaType targetType, const QVariant& parameter,
                     const QString& language) const override;
    QVariant ConvertBack(const QVariant& value, QMetaType targetType, const QVariant& parameter,
                         const QString& language) const override;
};

// Encoded image bytes to a writable bitmap (a QImage in Format_ARGB32); back, a bitmap to a copy of its
// pixel buffer. None for anything else, or a bitmap without pixels; a buffer larger than 2^31 - 1
// bytes is a platform::Error (InvalidArgument).
class BytesWriteableBitmapConverter : public ValueConverter {
public:
    QVariant Convert(const QVariant& value, QMetaType targetType, const QVariant& parameter,
                     const QString& language) const override;
    QVariant ConvertBack(const QVariant& value, QMetaType targetType, const QVariant& parameter,
                         const QString& language) const override;
};

} // namespace OrvHelper::Converters
