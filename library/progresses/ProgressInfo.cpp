/*
 * Computes the ratios and percentages of a progress report. The members pass their own fields to
 * the two static functions, which differ only in the factor they give to quotient, where absent
 * values, a zero count and rounding are handled.
 */
#include "ProgressInfo.h"

#include "platform/Error.h"

#include <cmath>

namespace OrvHelper::Progresses {

namespace {

// Scales by 10^digits, rounds to the nearest whole number (ties to even) and scales back. Beyond 15
// digits, or for values too large to carry a fraction, a double has nothing left to round.
double roundToEven(double value, int digits)
{
    // Tested before the value is looked at, so a negative digits is an error even for a value that
    // would be returned unrounded.
    if (digits < 0)
        throw platform::Error(platform::ErrorKind::InvalidArgument,
                              QStringLiteral("The number of decimal places must not be negative."));
    // Written as a negated comparison so that NaN, for which every comparison is false, is
    // returned here as well.
    if (digits > 15 || !(std::fabs(value) < 1e16))
        return value;
    const double power10 = std::pow(10.0, digits);
    const double scaled = value * power10;
    double rounded = std::round(scaled);
    // std::round takes halves away from zero, so a tie is redone on half the value: 2.5 first
    // gives 3, then 2 * round(1.25) = 2, while 3.5 stays at 2 * round(1.75) = 4.
    if (std::fabs(rounded - scaled) == 0.5)
        rounded = 2.0 * std::round(scaled / 2.0);
    return rounded / power10;
}

std::optional<double> quotient(std::optional<double> progress, std::optional<double> count, double factor,
                               std::optional<int> round)
{
    // An absent value returns before round is used, so a negative round raises nothing in that
    // case.
    if (!progress || !count)
        return std::nullopt;
    // 1 of 3 with factor 100 and one decimal place gives 33.3. A zero count gives 0 whatever the
    // progress, instead of an infinity or NaN.
    const double value = *count == 0 ? 0.0 : *progress / *count * factor;
    return round ? roundToEven(value, *round) : value;
}

} // namespace

std::optional<double> ProgressInfo::_divideProgressByCount(std::optional<double> _progress,
                                                           std::optional<double> _count, std::optional<int> round)
{
    return quotient(_progress, _count, 1.0, round);
}

std::optional<double> ProgressInfo::_getPercentage(std::optional<double> _progress, std::optional<double> _count,
                                                   std::optional<int> round)
{
    return quotient(_progress, _count, 100.0, round);
}

std::optional<double> ProgressInfo::DivideProgressByCount(std::optional<int> round) const
{
    return _divideProgressByCount(Progress, Count, round);
}

std::optional<double> ProgressInfo::DivideSuccessedProgressByCount(std::optional<int> round) const
{
    return _divideProgressByCount(SuccessedProgress, Count, round);
}

std::optional<double> ProgressInfo::GetPercentage(std::optional<int> round) const
{
    return _getPercentage(Progress, Count, round);
}

std::optional<double> ProgressInfo::GetSuccessedPercentage(std::optional<int> round) const
{
    return _getPercentage(SuccessedProgress, Count, round);
}

} // namespace OrvHelper::Progresses
