#pragma once

#include <QtGlobal>

namespace OrvHelper::MathHelper {

// value to the power exponent, wrapping modulo 2^64; 1 for exponent 0.
quint64 Pow(quint64 value, quint32 exponent);
// The same in two's complement; a negative exponent multiplies as its absolute value does.
qint64 Pow(qint64 value, qint32 exponent);

} // namespace OrvHelper::MathHelper
