/*
 * Converts instants between ticks, QDateTime, the system clock and ISO 8601 text. Text and ticks
 * meet in a day number counted from 0001-01-01: parsing builds it from the date and adds the time
 * of day, formatting splits it off again. Conversions from outside values end in fromTicks, which
 * enforces the range, so the formatting code can rely on ticks that are not negative.
 */
#include "DateTimeUtc.h"

#include <chrono>

namespace Karvello {

namespace {

constexpr qint64 TicksPerDay = 86'400 * DateTimeUtc::TicksPerSecond;
constexpr qint64 TicksPerMillisecond = 10'000;
// Days from 0001-01-01 to 1970-01-01, and the same in ticks.
constexpr qint64 DaysToUnixEpoch = 719'162;
constexpr qint64 UnixEpochTicks = DaysToUnixEpoch * TicksPerDay;

struct Civil {
    int year;
    int month;
    int day;
};

// Days since 0001-01-01 in the proleptic Gregorian calendar (the civil-date algorithms of H. Hinnant).
qint64 daysFromCivil(Civil date)
{
    // Years are counted from March, so that the leap day falls at the end of one; January and
    // February belong to the year before.
    const qint64 y = date.year - (date.month <= 2 ? 1 : 0);
    // Division truncates towards zero, so negative years are shifted first to round down;
    // yearOfEra then stays within 0 to 399.
    const qint64 era = (y >= 0 ? y : y - 399) / 400;
    const qint64 yearOfEra = y - era * 400;
    // With March as month 0, (153 * m + 2) / 5 is the number of days before month m: April gives
    // 31, May 61. For 2017-05-03 this makes 61 + 3 - 1 = 63.
    const qint64 dayOfYear = (153 * (date.month + (date.month > 2 ? -3 : 9)) + 2) / 5 + date.day - 1;
    const qint64 dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // An era of 400 years has 146'097 days. 1970-01-01 comes to 719'468 before the subtraction, so
    // the result there is DaysToUnixEpoch; 2017-05-03 gives 730'485 + 6'272 - 719'468 + 719'162 =
    // 736'451.
    return era * 146'097 + dayOfEra - 719'468 + DaysToUnixEpoch;
}

Civil civilFromDays(qint64 days)
{
    // Undoes daysFromCivil step by step. Day 0 gives z = 306, dayOfYear 306 and mp 10, hence 1
    // January, and the year 0 + 1 = 1.
    const qint64 z = days - DaysToUnixEpoch + 719'468;
    const qint64 era = (z >= 0 ? z : z - 146'096) / 146'097;
    const qint64 dayOfEra = z - era * 146'097;
    // The terms take out the leap days before dividing by 365. Day 1460, the 29 February that ends
    // the fourth year, gives (1460 - 1) / 365 = 3; without them it would fall into year 4.
    const qint64 yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36'524 - dayOfEra / 146'096) / 365;
    const qint64 dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const qint64 mp = (5 * dayOfYear + 2) / 153;
    const int day = int(dayOfYear - (153 * mp + 2) / 5 + 1);
    const int month = int(mp < 10 ? mp + 3 : mp - 9);
    return {int(yearOfEra + era * 400 + (month <= 2 ? 1 : 0)), month, day};
}

bool isLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int daysInMonth(int year, int month)
{
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month must be 1 to 12, as it indexes the array.
    return month == 2 && isLeapYear(year) ? 29 : days[month - 1];
}

qint64 floorDiv(qint64 value, qint64 divisor)
{
    // Rounds down for a positive divisor, where plain division rounds towards zero: floorDiv(-1,
    // 10'000) is -1, not 0.
    return value / divisor - (value % divisor < 0 ? 1 : 0);
}

// Reads the digits at text[pos .. pos + count) as a number; none when one of them is no digit.
std::optional<int> digits(QStringView text, qsizetype pos, qsizetype count)
{
    if (pos + count > text.size())
        return std::nullopt;
    int value = 0;
    for (qsizetype i = pos; i < pos + count; ++i) {
        const char16_t c = text[i].unicode();
        // Only ASCII digits count; those of other scripts are refused.
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c - u'0');
    }
    return value;
}

bool charAt(QStringView text, qsizetype pos, char16_t c)
{
    return pos < text.size() && text[pos].unicode() == c;
}

// The offset in minutes at text[pos..], which must run to the end: "Z", "", "+HH:mm", "+HHmm" or "+HH".
std::optional<int> offsetMinutes(QStringView text, qsizetype pos)
{
    const qsizetype rest = text.size() - pos;
    if (rest == 0)
        return 0;
    if (rest == 1 && charAt(text, pos, u'Z'))
        return 0;
    const bool plus = charAt(text, pos, u'+');
    if (!plus && !charAt(text, pos, u'-'))
        return std::nullopt;
    const std::optional<int> hours = digits(text, pos + 1, 2);
    // Stays 0 for the "+HH" form, which has no minutes.
    std::optional<int> minutes = 0;
    if (rest == 6 && charAt(text, pos + 3, u':'))
        minutes = digits(text, pos + 4, 2);
    else if (rest == 5)
        minutes = digits(text, pos + 3, 2);
    else if (rest != 3)
        return std::nullopt;
    if (!hours || !minutes || *hours > 14 || *minutes > 59)
        return std::nullopt;
    const int total = *hours * 60 + *minutes;
    // The sign covers hours and minutes together: "-05:30" is -330.
    return plus ? total : -total;
}

} // namespace

std::optional<DateTimeUtc> DateTimeUtc::fromTicks(qint64 ticks)
{
    if (ticks < 0 || ticks > MaxTicks)
        return std::nullopt;
    return DateTimeUtc(ticks);
}

DateTimeUtc DateTimeUtc::now()
{
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    const qint64 nanoseconds = std::chrono::duration_cast<std::chrono::nanoseconds>(sinceEpoch).count();
    // Needs no range check: 64-bit nanoseconds reach only from the year 1677 to 2262.
    return DateTimeUtc(UnixEpochTicks + floorDiv(nanoseconds, 100));
}

std::optional<DateTimeUtc> DateTimeUtc::fromQDateTime(const QDateTime& dateTime)
{
    if (!dateTime.isValid())
        return std::nullopt;
    const qint64 milliseconds = dateTime.toMSecsSinceEpoch();
    // Outside the range of ticks anyway; kept from overflowing the multiplication.
    if (milliseconds < -UnixEpochTicks / TicksPerMillisecond ||
        milliseconds > (MaxTicks - UnixEpochTicks) / TicksPerMillisecond)
        return std::nullopt;
    return fromTicks(UnixEpochTicks + milliseconds * TicksPerMillisecond);
}

std::optional<DateTimeUtc> DateTimeUtc::fromIsoString(QStringView text)
{
    // yyyy-MM-ddTHH:mm:ss
    const auto year = digits(text, 0, 4);
    const auto month = digits(text, 5, 2);
    const auto day = digits(text, 8, 2);
    const auto hour = digits(text, 11, 2);
    const auto minute = digits(text, 14, 2);
    const auto second = digits(text, 17, 2);
    // Text that is too short fails here as well, so from here on it has at least 19 characters.
    if (!year || !month || !day || !hour || !minute || !second || !charAt(text, 4, u'-') || !charAt(text, 7, u'-') ||
        !charAt(text, 10, u'T') || !charAt(text, 13, u':') || !charAt(text, 16, u':'))
        return std::nullopt;
    // The month is checked before daysInMonth uses it. A leap second, 60, is refused.
    if (*year < 1 || *month < 1 || *month > 12 || *day < 1 || *day > daysInMonth(*year, *month) || *hour > 23 ||
        *minute > 59 || *second > 59)
        return std::nullopt;

    qsizetype pos = 19;
    qint64 fraction = 0;
    if (charAt(text, pos, u'.')) {
        const qsizetype first = ++pos;
        qint64 scale = TicksPerSecond;
        while (pos < text.size() && text[pos].isDigit() && text[pos].unicode() < 128) {
            // Each digit is worth a tenth of the one before: ".5" adds 5'000'000 ticks, and the
            // seventh digit adds single ticks. Later digits are still stepped over, so that the
            // offset is found behind them.
            if (scale > 1) {
                scale /= 10;
                fraction += (text[pos].unicode() - u'0') * scale;
            }
            ++pos;
        }
        // A point needs at least one digit after it.
        if (pos == first)
            return std::nullopt;
    }
    const std::optional<int> offset = offsetMinutes(text, pos);
    if (!offset)
        return std::nullopt;

    const qint64 local = daysFromCivil({*year, *month, *day}) * TicksPerDay +
                         ((*hour * 60 + *minute) * 60 + *second) * TicksPerSecond + fraction;
    // Local time is ahead of universal time by the offset, so it is subtracted: 00:30+02:00 is
    // 22:30 the day before. 0001-01-01T00:00:00+02:00 falls below 0, and fromTicks gives none.
    return fromTicks(local - *offset * 60 * TicksPerSecond);
}

QString DateTimeUtc::toIsoString() const
{
    const Civil date = civilFromDays(m_ticks / TicksPerDay);
    const qint64 ofDay = m_ticks % TicksPerDay;
    const qint64 seconds = ofDay / TicksPerSecond;
    QString text = QString::asprintf("%04d-%02d-%02dT%02d:%02d:%02d", date.year, date.month, date.day,
                                     int(seconds / 3600), int(seconds / 60 % 60), int(seconds % 60));
    if (const qint64 fraction = ofDay % TicksPerSecond; fraction != 0) {
        // Padding to seven digits keeps the leading zeros: 500 ticks give ".0000500", then
        // ".00005". The loop ends at a digit other than zero, as the fraction is not 0.
        QString digitsText = QString::asprintf(".%07lld", static_cast<long long>(fraction));
        while (digitsText.endsWith(QLatin1Char('0')))
            digitsText.chop(1);
        text += digitsText;
    }
    return text + QLatin1Char('Z');
}

QDateTime DateTimeUtc::toQDateTime() const
{
    // Rounding down keeps instants before 1970 in order: one tick before the epoch shows as
    // 23:59:59.999, not as 1970.
    return QDateTime::fromMSecsSinceEpoch(floorDiv(m_ticks - UnixEpochTicks, TicksPerMillisecond), Qt::UTC);
}

} // namespace Karvello
