// Dates as the descriptions carry them: 100 ns ticks, written in ISO 8601 with "Z", read with "Z" or
// an offset.
#include "engine/DateTimeUtc.h"

#include <gtest/gtest.h>

using Karvello::DateTimeUtc;

namespace {

constexpr qint64 ticksOf(int days, qint64 secondsOfDay, qint64 fraction = 0)
{
    return (days * 86'400LL + secondsOfDay) * DateTimeUtc::TicksPerSecond + fraction;
}

// 2017-05-03 is day 736451 after 0001-01-01.
constexpr int may3rd2017 = 736'451;

} // namespace

TEST(DateTimeUtc, WritesSecondsThenTheFractionWithoutTrailingZerosThenZ)
{
    const struct {
        qint64 ticks;
        const char* text;
    } cases[] = {
        {0, "0001-01-01T00:00:00Z"},
        {ticksOf(may3rd2017, 14 * 3600 + 22 * 60 + 9, 5'612'345), "2017-05-03T14:22:09.5612345Z"},
        {ticksOf(may3rd2017, 14 * 3600 + 22 * 60 + 9, 5'000'000), "2017-05-03T14:22:09.5Z"},
        {ticksOf(may3rd2017, 14 * 3600 + 22 * 60 + 9, 1), "2017-05-03T14:22:09.0000001Z"},
        {ticksOf(may3rd2017, 0), "2017-05-03T00:00:00Z"},
        {ticksOf(may3rd2017 - 64, 23 * 3600 + 59 * 60 + 59), "2017-02-28T23:59:59Z"},
        {ticksOf(736'022, 0), "2016-02-29T00:00:00Z"},
        {DateTimeUtc::MaxTicks, "9999-12-31T23:59:59.9999999Z"},
    };
    for (const auto& c : cases) {
        const std::optional<DateTimeUtc> date = DateTimeUtc::fromTicks(c.ticks);
        ASSERT_TRUE(date) << c.text;
        EXPECT_EQ(date->toIsoString(), QString::fromLatin1(c.text));
        EXPECT_EQ(DateTimeUtc::fromIsoString(QString::fromLatin1(c.text)), date) << c.text;
    }
    EXPECT_FALSE(DateTimeUtc::fromTicks(-1));
    EXPECT_FALSE(DateTimeUtc::fromTicks(DateTimeUtc::MaxTicks + 1));
}

TEST(DateTimeUtc, ReadsOffsetsAsTheSameInstant)
{
    const DateTimeUtc utc = *DateTimeUtc::fromIsoString(u"2017-05-03T14:22:09.5612345Z");
    for (const char* text :
         {"2017-05-03T16:22:09.5612345+02:00", "2017-05-03T16:22:09.5612345+0200", "2017-05-03T16:22:09.5612345+02",
          "2017-05-03T08:52:09.5612345-05:30", "2017-05-04T00:22:09.5612345+10:00", "2017-05-03T14:22:09.5612345",
          "2017-05-03T14:22:09.561234567Z"})
        EXPECT_EQ(DateTimeUtc::fromIsoString(QString::fromLatin1(text)), utc) << text;
}

TEST(DateTimeUtc, RefusesWhatIsNoDate)
{
    for (const char* text :
         {"", "2017-05-03", "2017-05-03 14:22:09Z", "2017-5-03T14:22:09Z", "2017-02-29T00:00:00Z",
          "2017-13-01T00:00:00Z", "0000-01-01T00:00:00Z", "2017-05-03T24:00:00Z", "2017-05-03T14:60:00Z",
          "2017-05-03T14:22:60Z", "2017-05-03T14:22:09.Z", "2017-05-03T14:22:09+2:00", "2017-05-03T14:22:09+15:00",
          "2017-05-03T14:22:09Zjunk", "2017-05-03T14:22:09z", "0001-01-01T00:00:00+01:00", "9999-12-31T23:59:59-01:00",
          "２017-05-03T14:22:09Z"})
        EXPECT_FALSE(DateTimeUtc::fromIsoString(QString::fromUtf8(text))) << text;
}

TEST(DateTimeUtc, KeepsTicksThatQtDateTimeWouldDrop)
{
    const DateTimeUtc now = DateTimeUtc::now();
    EXPECT_EQ(DateTimeUtc::fromIsoString(now.toIsoString()), now);

    const QDateTime qt(QDate(2017, 5, 3), QTime(14, 22, 9, 561), Qt::UTC);
    const std::optional<DateTimeUtc> fromQt = DateTimeUtc::fromQDateTime(qt);
    ASSERT_TRUE(fromQt);
    EXPECT_EQ(fromQt->toIsoString(), "2017-05-03T14:22:09.561Z");
    EXPECT_EQ(fromQt->toQDateTime(), qt);
    EXPECT_EQ(DateTimeUtc::fromQDateTime(qt.toOffsetFromUtc(7200)), fromQt);
    EXPECT_EQ(DateTimeUtc().toQDateTime(), QDateTime(QDate(1, 1, 1), QTime(0, 0), Qt::UTC));
    EXPECT_FALSE(DateTimeUtc::fromQDateTime(QDateTime()));
}
