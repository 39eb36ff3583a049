#pragma once

#include <QLocale>
#include <QString>

namespace OrvHelper {

// A non-negative decimal number, mantissa × 10^-scale, exact to 28 significant digits. Integer
// arithmetic only: a size text must never depend on how a double rounds.
class Decimal {
public:
    static constexpr int MaxDigits = 28;

    constexpr Decimal() = default;
    static Decimal fromInteger(quint64 value);
    // numerator / denominator (denominator > 0): exact, with no more fractional digits than it needs,
    // when that fits in 28 significant digits; else rounded there (ties to even), keeping all 28.
    static Decimal quotient(quint64 numerator, quint64 denominator);

    int scale() const noexcept { return m_scale; }
    // Rounded half away from zero to `places` fractional digits (trailing zeros kept) when it has more;
    // unchanged when it has no more, or when places is negative.
    Decimal roundedAwayFromZero(int places) const;
    // All digits, with the locale's decimal separator and no grouping.
    QString toString(const QLocale& locale = QLocale()) const;

    friend bool operator==(const Decimal&, const Decimal&) = default;

private:
    using Mantissa = unsigned __int128;
    constexpr Decimal(Mantissa mantissa, int scale) : m_mantissa(mantissa), m_scale(scale) {}

    Mantissa m_mantissa = 0;
    int m_scale = 0;
};

} // namespace OrvHelper
