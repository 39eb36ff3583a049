#include "Decimal.h"

namespace OrvHelper {

namespace {

using Mantissa = unsigned __int128;

int digitCount(Mantissa value)
{
    int digits = 0;
    for (; value != 0; value /= 10)
        ++digits;
    return digits;
}

Mantissa power10(int exponent)
{
    Mantissa result = 1;
    for (int i = 0; i < exponent; ++i)
        result *= 10;
    return result;
}

} // namespace

Decimal Decimal::fromInteger(quint64 value)
{
    return Decimal(value, 0);
}

Decimal Decimal::quotient(quint64 numerator, quint64 denominator)
{
    Mantissa mantissa = numerator / denominator;
    Mantissa remainder = numerator % denominator;
    int digits = digitCount(mantissa);
    int scale = 0;
    // Long division, one fractional digit at a time; leading zeros of a value below 1 are not significant.
    while (remainder != 0 && digits < MaxDigits && scale < MaxDigits) {
        remainder *= 10;
        mantissa = mantissa * 10 + remainder / denominator;
        remainder %= denominator;
        ++scale;
        if (mantissa != 0)
            ++digits;
    }
    if (remainder != 0) {
        const Mantissa twice = remainder * 2;
        if (twice > denominator || (twice == denominator && (mantissa & 1) != 0))
            ++mantissa;
    }
    return Decimal(mantissa, scale);
}

Decimal Decimal::roundedAwayFromZero(int places) const
{
    if (places < 0 || m_scale <= places)
        return *this;
    const Mantissa divisor = power10(m_scale - places);
    Mantissa mantissa = m_mantissa / divisor;
    if ((m_mantissa % divisor) * 2 >= divisor)
        ++mantissa;
    return Decimal(mantissa, places);
}

QString Decimal::toString(const QLocale& locale) const
{
    QString digits;
    for (Mantissa value = m_mantissa; value != 0; value /= 10)
        digits.prepend(QChar(u'0' + static_cast<char16_t>(value % 10)));
    if (digits.size() <= m_scale)
        digits = QString(m_scale + 1 - digits.size(), u'0') + digits;
    if (m_scale == 0)
        return digits;
    return digits.left(digits.size() - m_scale) + locale.decimalPoint() + digits.right(m_scale);
}

} // namespace OrvHelper
