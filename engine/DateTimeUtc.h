#pragma once

#include <QDateTime>
#include <QString>
#include <QStringView>

#include <compare>
#include <optional>

namespace Karvello {

// An instant in universal time, as a count of 100 ns ticks since 0001-01-01T00:00:00 UTC, the form the
// backup descriptions carry. QDateTime keeps milliseconds only, so it is used for display alone.
class DateTimeUtc {
public:
    static constexpr qint64 TicksPerSecond = 10'000'000;
    // 9999-12-31T23:59:59.9999999Z.
    static constexpr qint64 MaxTicks = 3'155'378'975'999'999'999;

    // 0001-01-01T00:00:00Z.
    constexpr DateTimeUtc() = default;

    // None outside 0 to MaxTicks.
    static std::optional<DateTimeUtc> fromTicks(qint64 ticks);
    static DateTimeUtc now();
    // The same instant; none for an invalid date-time.
    static std::optional<DateTimeUtc> fromQDateTime(const QDateTime& dateTime);

    // "yyyy-MM-ddTHH:mm:ss", a fraction of 1 to 7 digits, then "Z" or an offset ("+02:00", "+0200",
    // "+02"); with neither the time is taken as universal. Further fraction digits are dropped. None for
    // any other text, and for an instant outside the range.
    static std::optional<DateTimeUtc> fromIsoString(QStringView text);

    constexpr qint64 ticks() const noexcept { return m_ticks; }

    // "yyyy-MM-ddTHH:mm:ss", the fraction with its trailing zeros dropped (none when it is zero), "Z":
    // 2017-05-03T14:22:09.5612345Z.
    QString toIsoString() const;

    // To the millisecond, for display.
    QDateTime toQDateTime() const;
    QDateTime toLocalTime() const { return toQDateTime().toLocalTime(); }

    friend constexpr auto operator<=>(const DateTimeUtc&, const DateTimeUtc&) = default;

private:
    constexpr explicit DateTimeUtc(qint64 ticks) : m_ticks(ticks) {}

    qint64 m_ticks = 0;
};

} // namespace Karvello
