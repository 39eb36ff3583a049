// Ordering backups by date: the insertion comparers keep their answers, the sort comparers are orderings.
#include "engine/AppBackupInfo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

using namespace Karvello;

namespace {

AppBackupInfoPtr backupAt(const char* iso, const char* name = "")
{
    auto backup = std::make_shared<AppBackupInfo>();
    backup->setBackupName(QString::fromLatin1(name));
    if (iso)
        backup->setDateTimeUTC(DateTimeUtc::fromIsoString(QString::fromLatin1(iso)));
    return backup;
}

// The laws std::sort relies on, over every pair and triple.
void expectStrictWeakOrdering(const AppBackupInfo::Comparer& comparer, const std::vector<AppBackupInfoPtr>& items)
{
    auto less = [&](const AppBackupInfoPtr& x, const AppBackupInfoPtr& y) { return comparer(x, y) < 0; };
    auto equivalent = [&](const AppBackupInfoPtr& x, const AppBackupInfoPtr& y) { return !less(x, y) && !less(y, x); };
    for (const auto& x : items) {
        EXPECT_FALSE(less(x, x));
        for (const auto& y : items) {
            EXPECT_EQ(comparer(x, y), -comparer(y, x));
            for (const auto& z : items) {
                if (less(x, y) && less(y, z))
                    EXPECT_TRUE(less(x, z));
                if (equivalent(x, y) && equivalent(y, z))
                    EXPECT_TRUE(equivalent(x, z));
            }
        }
    }
}

} // namespace

TEST(DateComparers, InsertionComparersKeepTheirAnswers)
{
    const auto early = backupAt("2017-05-03T14:22:09Z");
    const auto late = backupAt("2018-01-01T00:00:00Z");
    const auto undated = backupAt(nullptr);
    const auto byDate = AppBackupInfo::GetDateComparer();
    const auto newFirst = AppBackupInfo::GetDateComparerNewFirst();

    EXPECT_EQ(byDate(early, late), -1);
    EXPECT_EQ(byDate(late, early), 1);
    EXPECT_EQ(byDate(early, early), 0);
    EXPECT_EQ(byDate(undated, early), -1);
    EXPECT_EQ(byDate(early, undated), -1);
    EXPECT_EQ(byDate(undated, undated), -1);

    EXPECT_EQ(newFirst(early, late), 1);
    EXPECT_EQ(newFirst(late, early), -1);
    EXPECT_EQ(newFirst(late, late), 0);
    EXPECT_EQ(newFirst(undated, early), 1);
    EXPECT_EQ(newFirst(early, undated), 1);
}

TEST(DateComparers, DatesCompareAsInstants)
{
    const auto utc = backupAt("2017-05-03T14:22:09Z");
    const auto offset = backupAt("2017-05-03T16:22:09+02:00");
    const auto laterLookingEarlier = backupAt("2017-05-03T15:00:00+02:00");
    EXPECT_EQ(AppBackupInfo::GetDateComparer()(utc, offset), 0);
    EXPECT_EQ(AppBackupInfo::GetDateSortComparer()(laterLookingEarlier, utc), -1);
}

TEST(DateComparers, SortComparersAreOrderingsWithUndatedRecordsLast)
{
    std::vector<AppBackupInfoPtr> items = {backupAt("2017-05-03T14:22:09Z", "b"),         backupAt(nullptr, "u1"),
                                           backupAt("2016-01-01T00:00:00Z", "a"),         nullptr,
                                           backupAt("2017-05-03T14:22:09.0000001Z", "c"), backupAt(nullptr, "u2"),
                                           backupAt("2017-05-03T14:22:09Z", "b2")};
    expectStrictWeakOrdering(AppBackupInfo::GetDateSortComparer(), items);
    expectStrictWeakOrdering(AppBackupInfo::GetDateSortComparerNewFirst(), items);

    // Many undated records among dated ones: a comparer that is no ordering lets std::sort run past
    // the range here.
    std::vector<AppBackupInfoPtr> many;
    for (int i = 0; i < 200; ++i)
        many.push_back(i % 3 == 0 ? backupAt(nullptr)
                                  : backupAt(i % 2 ? "2017-05-03T14:22:09Z" : "2019-01-01T00:00:00Z"));
    std::shuffle(many.begin(), many.end(), std::mt19937(7));
    many.insert(many.end(), items.begin(), items.end());

    for (const bool newFirst : {false, true}) {
        const auto comparer =
            newFirst ? AppBackupInfo::GetDateSortComparerNewFirst() : AppBackupInfo::GetDateSortComparer();
        std::vector<AppBackupInfoPtr> sorted = many;
        std::sort(sorted.begin(), sorted.end(), [&](const auto& x, const auto& y) { return comparer(x, y) < 0; });
        const auto firstUndated = std::find_if(sorted.begin(), sorted.end(),
                                               [](const AppBackupInfoPtr& b) { return !b || !b->DateTimeUTC(); });
        EXPECT_TRUE(
            std::all_of(firstUndated, sorted.end(), [](const AppBackupInfoPtr& b) { return !b || !b->DateTimeUTC(); }));
        EXPECT_TRUE(std::is_sorted(sorted.begin(), firstUndated, [&](const auto& x, const auto& y) {
            return newFirst ? *y->DateTimeUTC() < *x->DateTimeUTC() : *x->DateTimeUTC() < *y->DateTimeUTC();
        }));
        EXPECT_EQ(std::count(sorted.begin(), sorted.end(), nullptr), 1);
    }
}
