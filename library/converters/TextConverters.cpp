/*
 * Converters that produce text: a resource lookup, a file size and a format string. They unpack
 * the variants by exact type and leave the real work to CultureHelper, StorageHelper and
 * formatText. In the lookup converter a null QString stands for none between the two small
 * helpers, which translate it from and to a null QVariant.
 */
#include "TextConverters.h"

#include "library/culture/CultureHelper.h"
#include "library/culture/FormatText.h"
#include "library/helpers/StorageHelperSizeText.h"

#include "platform/Error.h"

namespace OrvHelper::Converters {

namespace {

QString stringOrNone(const QVariant& value)
{
    return holds<QString>(value) ? value.toString() : QString();
}

// Tests for null, not for empty: an empty text that is present stays a string value.
QVariant textOrNone(const QString& text)
{
    return text.isNull() ? QVariant() : QVariant(text);
}

// Goes by the stored type, not the magnitude, so an int is refused whatever it holds. The width of
// long depends on the platform: it counts where it has 8 bytes, as on 64-bit Linux, and not where
// it has 4, as on Windows.
bool isByteCount(const QVariant& value)
{
    switch (value.metaType().id()) {
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return true;
    case QMetaType::Long:
    case QMetaType::ULong:
        return sizeof(long) == 8;
    default:
        return false;
    }
}

} // namespace

QVariant LocalizedStringConverter::Convert(const QVariant& value, QMetaType targetType, const QVariant& parameter,
                                           const QString&) const
{
    // A value that is not a string leaves the key null; the lookup then returns the fallback, and
    // if that is null too the result is none.
    const QString key = stringOrNone(value);
    const QString fallback = stringOrNone(parameter);
    // This program has no design mode: a string target always gets the looked-up text.
    if (targetType == QMetaType::fromType<QString>())
        return textOrNone(CultureHelper::GetLocalizedString(key, fallback));
    return textOrNone(fallback.isEmpty() ? key : fallback);
}

QVariant LocalizedStringConverter::ConvertBack(const QVariant& value, QMetaType, const QVariant&, const QString&) const
{
    return textOrNone(stringOrNone(value));
}

QVariant FileSizeToStringConverter::Convert(const QVariant& value, QMetaType, const QVariant& parameter,
                                            const QString&) const
{
    // The parameter goes back with its own type, unconverted. QString("") is empty but not null,
    // so the binding gets a string.
    if (!isByteCount(value))
        return parameter.isValid() ? parameter : QVariant(QString(""));
    // A signed count is read as signed and then cast, which wraps modulo 2^64: -1 becomes
    // 18446744073709551615.
    const quint64 size = value.metaType().id() == QMetaType::LongLong || value.metaType().id() == QMetaType::Long
                             ? static_cast<quint64>(value.toLongLong())
                             : value.toULongLong();
    return StorageHelper::ConvertTheMeasurementUnitOfFileSize(size, true, 2, nullptr, std::nullopt,
                                                              StorageHelper::Multiplier::Kibi);
}

QVariant FileSizeToStringConverter::ConvertBack(const QVariant&, QMetaType, const QVariant&, const QString&) const
{
    notImplemented();
}

QVariant StringFormatConverter::Convert(const QVariant& value, QMetaType, const QVariant& parameter,
                                        const QString&) const
{
    if (!parameter.isValid())
        return value;
    if (!holds<QString>(parameter))
        throw platform::Error(platform::ErrorKind::InvalidArgument,
                              QStringLiteral("The format of a text must be a string, not %1")
                                  .arg(QString::fromLatin1(parameter.metaType().name())));
    // With "{0} files" and the int 3 this gives "3 files". One value is passed, so a format that
    // asks for {1} makes formatText throw.
    return formatText(parameter.toString(), {value.toString()});
}

QVariant StringFormatConverter::ConvertBack(const QVariant& value, QMetaType, const QVariant&, const QString&) const
{
    return value;
}

} // namespace OrvHelper::Converters
