/*
 * Adapts ImageHelper to value converters: a variant of the expected type is unpacked, passed to
 * the helper, and the optional result packed again. A variant of another type gives none before
 * the helper is called.
 */
#include "ImageConverters.h"

#include "library/helpers/ImageHelper.h"

namespace OrvHelper::Converters {

namespace {

// An empty optional becomes an invalid QVariant, so a failed conversion stays distinct from a
// variant that holds a value.
template <typename T> QVariant valueOrNone(const std::optional<T>& value)
{
    return value ? QVariant::fromValue(*value) : QVariant();
}

} // namespace

QVariant BytesBitmapImageConverter::Convert(const QVariant& value, QMetaType, const QVariant&, const QString&) const
{
    if (!holds<QByteArray>(value))
        return {};
    return valueOrNone(ImageHelper::AsBitmapImage(value.toByteArray()));
}

QVariant BytesBitmapImageConverter::ConvertBack(const QVariant&, QMetaType, const QVariant&, const QString&) const
{
    notImplemented();
}

QVariant BytesWriteableBitmapConverter::Convert(const QVariant& value, QMetaType, const QVariant&, const QString&) const
{
    if (!holds<QByteArray>(value))
        return {};
    return valueOrNone(ImageHelper::AsWriteableBitmap(value.toByteArray()));
}

QVariant BytesWriteableBitmapConverter::ConvertBack(const QVariant& value, QMetaType, const QVariant&,
                                                    const QString&) const
{
    if (!holds<QImage>(value))
        return {};
    // These are the bitmap's pixels, not the encoded bytes that Convert takes, so the two
    // directions are not inverses.
    return valueOrNone(ImageHelper::AsByteArray(value.value<QImage>()));
}

} // namespace OrvHelper::Converters
