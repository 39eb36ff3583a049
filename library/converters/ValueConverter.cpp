/*
 * Gives converters without a way back one shared error to throw, in place of a result.
 */
#include "ValueConverter.h"

#include "platform/Error.h"

namespace OrvHelper::Converters {

void ValueConverter::notImplemented()
{
    throw platform::Error(platform::ErrorKind::NotSupported, QStringLiteral("This conversion is not implemented"));
}

} // namespace OrvHelper::Converters
