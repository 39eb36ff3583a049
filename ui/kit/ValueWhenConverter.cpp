#include "ValueWhenConverter.h"

namespace kit {

QVariant ValueWhenConverter::convert(const QVariant& value) const
{
    // Of the same type and equal: a text "true" is not the boolean true.
    const bool equal = value.metaType() == When.metaType() && value == When;
    return equal ? Value : Otherwise;
}

} // namespace kit
