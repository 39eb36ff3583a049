#pragma once

#include "ValueConverter.h"

namespace OrvHelper::Converters {

// The text of a resource key (a string value); the parameter, when a string, is the default text.
// For a string target the lookup rule of CultureHelper::GetLocalizedString applies; for any other
// target no text is looked up: the parameter when not empty, else the key. Back: a string value as it
// is, else none.
class LocalizedStringConverter : public ValueConverter {
public:
    QVariant Convert(const QVariant& value, QMetaType targetType, const QVariant& parameter,
                     const QString& language) const override;
    QVariant ConvertBack(const QVariant& value, QMetaType targetType, const QVariant& parameter,
                         const QString& language) const override;
};

// A 64-bit byte count (signed ones taken as unsigned) as the size text: 2 decimal places, the unit
// chosen from the size and shown, the multiplier 1024. Any other value gives the parameter, or ""
// without one. No way back.
class FileSizeToStringConverter : public ValueConverter {
public:
    QVariant Convert(const QVariant& value, QMetaType targetType, const QVariant& parameter,
                     const QString& language) const override;
    QVariant ConvertBack(const QVariant& value, QMetaType targetType, const QVariant& parameter,
                         const QString& language) const override;
};

// The parameter, which must be a string (else platform::Error, InvalidArgument), as a format with the
// value's text for {0}; without a parameter the value unchanged. Back: the value unchanged.
class StringFormatConverter : public ValueConverter {
public:
    QVariant Convert(const QVariant& value, QMetaType targetType, const QVariant& parameter,
                     const QString& language) const override;
    QVariant ConvertBack(const QVariant& value, QMetaType targetType, const QVariant& parameter,
                         const QString& language) const override;
};

} // namespace OrvHelper::Converters
