#pragma once

#include "ValueConverter.h"

namespace OrvHelper::Converters {

// A QDateTime to the same instant in local time; back, in universal time. None for anything else.
class DateTimeUTCToLocalConverter : public ValueConverter {
public:
    QVariant Convert(const QVariant& value, QMetaType targetType, const QVariant& parameter,
                     const QString& language) const override;
    QVariant ConvertBack(const QVariant& value, QMetaType targetType, const QVariant& parameter,
                         const QString& language) const override;
};

// A valid QDateTime to its local time as text, in the parameter's format (QLocale's date-time format
// syntax) when that is a non-empty string, else in the current locale's short format with the year
// written whole. Back: the text read in the parameter's format, else in the current locale's formats,
// taken as local time unless it names a zone, as universal time; a two-digit year is one of 1950 to
// 2049. A text that is empty, not a string or
// does not read gives the zero date-time (0001-01-01 00:00:00 UTC) for a QDateTime target, else none.
class DateTimeUTCToLocalStringConverter : public ValueConverter {
public:
    QVariant Convert(const QVariant& value, QMetaType targetType, const QVariant& parameter,
                     const QString& language) const override;
    QVariant ConvertBack(const QVariant& value, QMetaType targetType, const QVariant& parameter,
                         const QString& language) const override;
};

} // namespace OrvHelper::Converters
