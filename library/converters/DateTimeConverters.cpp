#include "DateTimeConverters.h"

#include <QDateTime>
#include <QLocale>
#include <QRegularExpression>

namespace OrvHelper::Converters {

namespace {

// The short format, but with a four-digit year: two digits would read back as a year of the 1900s.
QString defaultFormat(const QLocale& locale)
{
    static const QRegularExpression shortYear(QStringLiteral("(?<!y)yy(?!y)"));
    return locale.dateTimeFormat(QLocale::ShortFormat).replace(shortYear, QStringLiteral("yyyy"));
}

QDateTime readLocale(const QString& text, const QLocale& locale)
{
    for (const QString& format : {defaultFormat(locale), locale.dateTimeFormat(QLocale::ShortFormat),
                                  locale.dateTimeFormat(QLocale::LongFormat)}) {
        if (QDateTime read = locale.toDateTime(text, format); read.isValid())
            return read;
    }
    return QDateTime::fromString(text, Qt::ISODateWithMs);
}

QVariant zeroOrNone(QMetaType targetType)
{
    if (targetType != QMetaType::fromType<QDateTime>())
        return {};
    return QDateTime(QDate(1, 1, 1), QTime(0, 0), Qt::UTC);
}

} // namespace

QVariant DateTimeUTCToLocalConverter::Convert(const QVariant& value, QMetaType, const QVariant&, const QString&) const
{
    if (!holds<QDateTime>(value))
        return {};
    return value.toDateTime().toLocalTime();
}

QVariant DateTimeUTCToLocalConverter::ConvertBack(const QVariant& value, QMetaType, const QVariant&,
                                                  const QString&) const
{
    if (!holds<QDateTime>(value))
        return {};
    return value.toDateTime().toUTC();
}

QVariant DateTimeUTCToLocalStringConverter::Convert(const QVariant& value, QMetaType, const QVariant& parameter,
                                                    const QString&) const
{
    if (!holds<QDateTime>(value) || !value.toDateTime().isValid())
        return {};
    const QLocale locale;
    const QString format =
        holds<QString>(parameter) && !parameter.toString().isEmpty() ? parameter.toString() : defaultFormat(locale);
    return locale.toString(value.toDateTime().toLocalTime(), format);
}

QVariant DateTimeUTCToLocalStringConverter::ConvertBack(const QVariant& value, QMetaType targetType,
                                                        const QVariant& parameter, const QString&) const
{
    if (!holds<QString>(value) || value.toString().isEmpty())
        return zeroOrNone(targetType);
    const QString text = value.toString();
    const QLocale locale;
    const QDateTime read = holds<QString>(parameter) && !parameter.toString().isEmpty()
                               ? locale.toDateTime(text, parameter.toString())
                               : readLocale(text, locale);
    if (!read.isValid())
        return zeroOrNone(targetType);
    return read.toUTC();
}

} // namespace OrvHelper::Converters
