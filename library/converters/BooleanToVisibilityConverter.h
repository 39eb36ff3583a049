#pragma once

#include "ValueConverter.h"

namespace OrvHelper::Converters {

// true shows the element; false, none or any other value collapses it. Back: Visible is true, anything
// else false.
class BooleanToVisibilityConverter : public ValueConverter {
public:
    QVariant Convert(const QVariant& value, QMetaType targetType, const QVariant& parameter,
                     const QString& language) const override;
    QVariant ConvertBack(const QVariant& value, QMetaType targetType, const QVariant& parameter,
                         const QString& language) const override;
};

} // namespace OrvHelper::Converters
