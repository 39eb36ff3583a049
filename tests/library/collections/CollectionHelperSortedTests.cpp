/*
 * Tests insertion into sorted collections and grouping with or without sorting. A sort order of 0
 * means ascending, while 1 and -1 both mean descending. An item goes before those equal to it, so
 * the newest of equals comes first. Groups are keyed by the upper-cased first letter of the name
 * and compared through layout, which prints names here. Where groups must be ordered but no
 * comparer is given, the call is expected to fail with InvalidArgument.
 */
#include "CollectionFixtures.h"

#include "library/collections/CollectionHelper.h"
#include "library/comparers/ComparersHelper.h"

#include <gtest/gtest.h>

#include <vector>

using namespace collections_test;
using namespace OrvHelper::Collections;
using namespace OrvHelper::CollectionHelper;

namespace {
using Groups = GroupedCollection<QString, AppPtr>;
using Group = GroupPtr<QString, AppPtr>;

// Ignoring case puts Bill before bob and makes "same" equal to "SAME"; the expected orders below
// rest on both.
int byName(const AppPtr& x, const AppPtr& y)
{
    return x->name.compare(y->name, Qt::CaseInsensitive);
}
int byKey(const Group& x, const Group& y)
{
    return x->Key.compare(y->Key, Qt::CaseInsensitive);
}
// Upper-casing brings bob and Bill together under the key B.
QString firstLetter(const AppPtr& a)
{
    return a->name.left(1).toUpper();
}

// "key: name name | key: name"
QString layout(const Groups& groups)
{
    QStringList parts;
    for (const auto& group : groups) {
        QStringList names;
        for (const auto& item : *group)
            names << item->name;
        parts << group->Key + ": " + names.join(' ');
    }
    return parts.join(" | ");
}

// True when the call throws a platform::Error of kind InvalidArgument. Another kind or no throw
// gives false, and exceptions of other types pass through to the test.
bool isInvalidArgument(const auto& call)
{
    try {
        call();
    } catch (const platform::Error& error) {
        return error.kind() == platform::ErrorKind::InvalidArgument;
    }
    return false;
}
} // namespace

TEST(AddSorted, InsertsBeforeTheFirstElementNotOnTheItemsSide)
{
    struct Case {
        std::vector<int> list;
        int item;
        int sortOrder;
        qsizetype index;
    };
    // For 2 into 1 2 3, the search passes 1 and stops at the equal 2, giving index 1. For 1 into 1
    // 1 1 it stops at once, giving 0. In descending order, 0 into 3 2 1 passes everything and
    // gives 3.
    const Case cases[] = {
        {{1, 2, 3}, 2, 0, 1}, {{3, 2, 1}, 2, 1, 1}, {{}, 5, 0, 0},        {{}, 5, 1, 0},         {{1, 2, 3}, 9, 0, 3},
        {{1, 2, 3}, 0, 0, 0}, {{3, 2, 1}, 0, 1, 3}, {{3, 2, 1}, 9, 1, 0}, {{3, 2, 1}, 2, -1, 1}, {{1, 1, 1}, 1, 0, 0},
    };
    for (const Case& c : cases) {
        ObservableCollection<int> list(c.list);
        std::vector<int> expected = c.list;
        // The expected list is derived from the expected index, so a case checks both the returned
        // position and where the item really went.
        expected.insert(expected.begin() + c.index, c.item);
        EXPECT_EQ(AddSorted(list, c.item, {}, c.sortOrder), c.index) << c.item << " order " << c.sortOrder;
        EXPECT_EQ(list.items(), expected);
    }
}

TEST(AddSorted, EqualItemsStandNewestFirstUnderTheGivenComparer)
{
    ObservableCollection<AppPtr> list;
    ScopedLog log(list);
    const auto comparer = OrvHelper::ComparersHelper::GetComparer<AppPtr>(byName);
    for (const char* family : {"first", "second", "third"})
        AddSorted(list, app(family, "same"), comparer);
    // Zed sorts after the three equal names, so it goes to the end at index 3.
    EXPECT_EQ(AddSorted(list, app("z", "Zed"), comparer), 3);
    // SAME equals the others when case is ignored, so it goes in front of them all.
    EXPECT_EQ(AddSorted(list, app("later", "SAME"), comparer), 0);

    QStringList families;
    for (const auto& item : list)
        families << item->family;
    EXPECT_EQ(families, (QStringList{"later", "third", "second", "first", "z"}));
    EXPECT_EQ(log.events.last(), "inserted 0-0 size=5");
}

TEST(GroupBy_Ex, KeepsTheOrderOfFirstAppearance)
{
    const std::vector<AppPtr> items = {app("1", "bob"), app("2", "amy"), app("3", "Bill")};
    // bob opens group B before amy opens A, and Bill then joins B behind bob. Neither the groups
    // nor their items are sorted.
    EXPECT_EQ(layout(GroupBy_Ex(items, firstLetter)), "B: bob Bill | A: amy");
}

TEST(GroupBy_Ex_Sorted, SortsGroupsAndTheirItems)
{
    const std::vector<AppPtr> items = {app("1", "bob"), app("2", "amy"), app("3", "Bill"), app("4", "Axe")};
    EXPECT_EQ(layout(GroupBy_Ex_Sorted(items, firstLetter, byKey, 0, byName, 0)), "A: amy Axe | B: Bill bob");
    // Groups and items have separate sort orders; both are 1 here, which reverses the groups and
    // the names within them.
    EXPECT_EQ(layout(GroupBy_Ex_Sorted(items, firstLetter, byKey, 1, byName, 1)), "B: bob Bill | A: Axe amy");
}

TEST(GroupBy_Ex_Sorted, GroupsWithoutAComparerFailOnceThereAreTwo)
{
    // Both names fall under B, so no two groups are compared and the missing group comparer does
    // no harm. The items are still sorted.
    const std::vector<AppPtr> oneKey = {app("1", "bob"), app("2", "bill")};
    EXPECT_EQ(layout(GroupBy_Ex_Sorted(oneKey, firstLetter, {}, 0, byName, 0)), "B: bill bob");

    // Keys B and A make two groups, which have no natural order to fall back on.
    const std::vector<AppPtr> twoKeys = {app("1", "bob"), app("2", "amy")};
    EXPECT_TRUE(isInvalidArgument([&] { GroupBy_Ex_Sorted(twoKeys, firstLetter, {}, 0, byName, 0); }));
}

TEST(GroupBy_Ex, AnAbsentKeyFails)
{
    const std::vector<int> items = {1, 2};
    // An empty optional stands for an absent key; the plain and the sorted variant both refuse it.
    const auto noKey = [](const int&) { return std::optional<QString>(); };
    EXPECT_TRUE(isInvalidArgument([&] { GroupBy_Ex(items, noKey); }));
    EXPECT_TRUE(isInvalidArgument([&] { GroupBy_Ex_Sorted(items, noKey); }));
}

TEST(AddItemToGroupSorted, PutsTheItemAndANewGroupInPlace)
{
    Groups groups = GroupBy_Ex_Sorted(std::vector<AppPtr>{app("1", "amy"), app("2", "cat"), app("3", "Cow")},
                                      firstLetter, byKey, 0, byName, 0);
    ScopedLog log(groups);

    // The result is the item's index inside its group, 0 in the new group B. The group's own
    // place, 1, shows up in the log. The item comparer precedes the group comparer here, the
    // reverse of GroupBy_Ex_Sorted.
    EXPECT_EQ(AddItemToGroupSorted(groups, "B", app("4", "bee"), 0, {}, byName, byKey), 0);
    EXPECT_EQ(log.events, (QStringList{"aboutToInsert 1-1 size=2", "inserted 1-1 size=3"}));
    // coo sorts between cat and Cow, hence index 1.
    EXPECT_EQ(AddItemToGroupSorted(groups, "C", app("5", "coo"), 0, {}, byName, byKey), 1);
    EXPECT_EQ(layout(groups), "A: amy | B: bee | C: cat coo Cow");
    EXPECT_EQ(log.events.size(), 2) << "a new item in an existing group leaves the list of groups alone";

    const auto ignoringCase = [](const QString& x, const QString& y) { return x.compare(y, Qt::CaseInsensitive) == 0; };
    // The key comparer lets "a" find group A, which keeps its own key. ant follows amy, so the
    // index is 1.
    EXPECT_EQ(AddItemToGroupSorted(groups, "a", app("6", "ant"), 0, ignoringCase, byName, byKey), 1);
    EXPECT_EQ(layout(groups), "A: amy ant | B: bee | C: cat coo Cow");
}

TEST(AddItemToGroupSorted, ANewGroupWithoutAComparerFailsBeforeAnyChange)
{
    Groups groups;
    EXPECT_EQ(AddItemToGroupSorted(groups, "B", app("1", "bee")), 0) << "the first group needs no comparison";
    // Group A would have to be compared with B. The failure must leave no trace, not even an empty
    // group A, as the layout below confirms.
    EXPECT_TRUE(isInvalidArgument([&] { AddItemToGroupSorted(groups, "A", app("2", "amy")); }));
    EXPECT_EQ(layout(groups), "B: bee");
}
