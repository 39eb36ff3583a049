#include "DateTimeConverters.h"

#include <QDateTime>
#include <QLocale>
#include <QRegularExpression>

#include <optional>

namespace OrvHelper::Converters {

namespace {

// A short date with a four-digit year (two digits would read back as a year of the 1900s).
QString dateFormatOf(const QLocale& locale, QLocale::FormatType type)
{
    static const QRegularExpression shortYear(QStringLiteral("(?<!y)yy(?!y)"));
    return locale.dateFormat(type).replace(shortYear, QStringLiteral("yyyy"));
}

// The long time, seconds and all, without its time zone: the local time is what is shown.
QString timeWithSeconds(const QLocale& locale)
{
    static const QRegularExpression zone(QStringLiteral("\\s*t+"));
    return locale.timeFormat(QLocale::LongFormat).remove(zone).trimmed();
}

// The culture's general date and time: the short date and the time to the second.
QString defaultFormat(const QLocale& locale)
{
    return dateFormatOf(locale, QLocale::ShortFormat) + QLatin1Char(' ') + timeWithSeconds(locale);
}

// A date read with a two-digit year is one of the hundred years that end in 2049; a four-digit year
// given two digits is no date of that format, so that the two-digit one reads it.
std::optional<QDate> windowed(const QDate& date, const QString& format)
{
    static const QRegularExpression twoDigitYear(QStringLiteral("(?<!y)yy(?!y)"));
    if (!date.isValid())
        return std::nullopt;
    if (twoDigitYear.match(format).hasMatch())
        return date.year() < 1950 ? date.addYears(100) : date;
    if (format.contains(QLatin1String("yyyy")) && date.year() < 100)
        return std::nullopt;
    return date;
}

// The text read in that format, its two-digit year windowed.
QDateTime readExactly(const QString& text, const QString& format, const QLocale& locale)
{
    QDateTime read = locale.toDateTime(text, format);
    const std::optional<QDate> date = windowed(read.date(), format);
    if (!date)
        return {};
    // Its zone, when the text names one, stays.
    read.setDate(*date);
    return read;
}

// The culture's general rules: its short or long date, alone or with its time with or without
// seconds, its own date-time formats, then ISO 8601 and RFC 2822.
QDateTime readLocale(const QString& text, const QLocale& locale)
{
    const QStringList dates{dateFormatOf(locale, QLocale::ShortFormat), locale.dateFormat(QLocale::ShortFormat),
                            locale.dateFormat(QLocale::LongFormat)};
    const QStringList times{timeWithSeconds(locale), locale.timeFormat(QLocale::ShortFormat),
                            locale.timeFormat(QLocale::LongFormat)};
    QStringList formats;
    for (const QString& date : dates) {
        for (const QString& time : times)
            formats << date + QLatin1Char(' ') + time << date + QStringLiteral(", ") + time;
    }
    formats << locale.dateTimeFormat(QLocale::ShortFormat) << locale.dateTimeFormat(QLocale::LongFormat);
    for (const QString& format : std::as_const(formats)) {
        if (const QDateTime read = readExactly(text, format, locale); read.isValid())
            return read;
    }
    for (const QString& date : dates) {
        if (const std::optional<QDate> read = windowed(locale.toDate(text, date), date))
            return QDateTime(*read, QTime(0, 0));
    }
    for (const Qt::DateFormat format : {Qt::ISODateWithMs, Qt::RFC2822Date}) {
        if (QDateTime read = QDateTime::fromString(text, format); read.isValid())
            return read;
    }
    return {};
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
                               ? readExactly(text, parameter.toString(), locale)
                               : readLocale(text, locale);
    if (!read.isValid())
        return zeroOrNone(targetType);
    return read.toUTC();
}

} // namespace OrvHelper::Converters
