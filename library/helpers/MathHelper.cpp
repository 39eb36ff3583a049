#include "MathHelper.h"

namespace OrvHelper::MathHelper {

quint64 Pow(quint64 value, quint32 exponent)
{
    // By squaring: the same product modulo 2^64 as multiplying exponent times.
    quint64 result = 1;
    for (; exponent != 0; exponent >>= 1, value *= value) {
        if (exponent & 1u)
            result *= value;
    }
    return result;
}

qint64 Pow(qint64 value, qint32 exponent)
{
    // Unsigned arithmetic wraps where signed overflow would be undefined.
    const quint32 magnitude = exponent < 0 ? 0u - static_cast<quint32>(exponent) : static_cast<quint32>(exponent);
    return static_cast<qint64>(Pow(static_cast<quint64>(value), magnitude));
}

} // namespace OrvHelper::MathHelper
