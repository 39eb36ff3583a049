/*
 * Maps a bool to a Visibility and back, testing the exact type held before reading it in both
 * directions.
 */
#include "BooleanToVisibilityConverter.h"

namespace OrvHelper::Converters {

QVariant BooleanToVisibilityConverter::Convert(const QVariant& value, QMetaType, const QVariant&, const QString&) const
{
    // An int 1 would pass toBool(), but it is not held as a bool and so gives Collapsed.
    const bool visible = holds<bool>(value) && value.toBool();
    return QVariant::fromValue(visible ? Visibility::Visible : Visibility::Collapsed);
}

QVariant BooleanToVisibilityConverter::ConvertBack(const QVariant& value, QMetaType, const QVariant&,
                                                   const QString&) const
{
    return holds<Visibility>(value) && value.value<Visibility>() == Visibility::Visible;
}

} // namespace OrvHelper::Converters
