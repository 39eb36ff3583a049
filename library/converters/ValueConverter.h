#pragma once

#include <QMetaType>
#include <QString>
#include <QVariant>

namespace OrvHelper::Converters {

// What a binding sets on an element's visibility.
enum class Visibility { Visible, Collapsed };

// Turns a model value into one to show (Convert) and back (ConvertBack). targetType is the type the
// binding wants; parameter is the one the markup gives, or none; language is ignored by every
// converter of the library. None is a null QVariant. Converters keep no state.
class ValueConverter {
public:
    virtual ~ValueConverter() = default;
    virtual QVariant Convert(const QVariant& value, QMetaType targetType, const QVariant& parameter,
                             const QString& language) const = 0;
    virtual QVariant ConvertBack(const QVariant& value, QMetaType targetType, const QVariant& parameter,
                                 const QString& language) const = 0;

protected:
    // For the way back of a converter that the markup binds one way only: platform::Error (NotSupported).
    [[noreturn]] static void notImplemented();
};

// True when the variant holds a value of type T itself, not one that would merely convert to T.
template <typename T> bool holds(const QVariant& value)
{
    return value.metaType() == QMetaType::fromType<T>();
}

} // namespace OrvHelper::Converters
