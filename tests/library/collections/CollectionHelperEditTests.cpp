/*
 * Tests the helpers that change a flat or grouped collection in place: removing an item, adding
 * what is missing, and refreshing against a newer list. Group contents are compared as one line of
 * text built by layout, and ScopedLog shows at which index and size a change was announced.
 * Records are equal by family, so a freshly made record can stand for a stored one; passing
 * sameName switches the match to the name.
 */
#include "CollectionFixtures.h"

#include "library/collections/CollectionHelper.h"

#include <gtest/gtest.h>

#include <vector>

using namespace collections_test;
using namespace OrvHelper::Collections;
using namespace OrvHelper::CollectionHelper;

namespace {
using Groups = GroupedCollection<QString, AppPtr>;
using Group = GroupPtr<QString, AppPtr>;

Group group(const QString& key, std::vector<AppPtr> items)
{
    return std::make_shared<GroupingEx<QString, AppPtr>>(key, std::move(items));
}

// "key: family family | key:"
QString layout(const Groups& groups)
{
    QStringList parts;
    for (const auto& g : groups) {
        QStringList families;
        for (const auto& item : *g)
            families << item->family;
        // An empty group yields "B: " with a trailing blank; trimming turns it into "B:", the form
        // the expected texts use.
        parts << (g->Key + ": " + families.join(' ')).trimmed();
    }
    return parts.join(" | ");
}

// Compares the field that App's operator== ignores, so a match shows that the passed comparer was
// used. Both pointers must be non-null.
bool sameName(const AppPtr& x, const AppPtr& y)
{
    return x->name == y->name;
}
int byKey(const Group& x, const Group& y)
{
    return x->Key.compare(y->Key);
}
} // namespace

TEST(RemoveItemInGroup, RemovesFromTheFirstGroupHoldingTheItem)
{
    Groups groups{group("A", {app("a1"), app("a2")}), group("B", {app("b1")}), group("C", {app("a1")})};
    // The log watches this one group, not the list of groups. It is declared after groups, so it
    // unregisters while the group still exists.
    auto& second = *groups[1];
    ScopedLog log(second);

    EXPECT_FALSE(RemoveItemInGroup(groups, app("none")));
    EXPECT_EQ(layout(groups), "A: a1 a2 | B: b1 | C: a1");

    // The family alone finds the record, as a removal reported by family name does.
    EXPECT_TRUE(RemoveItemInGroup(groups, app("b1")));
    EXPECT_EQ(layout(groups), "A: a1 a2 | B: | C: a1") << "an emptied group stays";
    // The positions count within group B. The whole log is compared, so the failed search for
    // "none" must have announced nothing here.
    EXPECT_EQ(log.events, (QStringList{"aboutToRemove 0-0 size=1", "removed 0-0 size=0"}));

    // a1 stands in both A and C; the copy in A goes and the one in C stays.
    EXPECT_TRUE(RemoveItemInGroup(groups, app("a1")));
    EXPECT_EQ(layout(groups), "A: a2 | B: | C: a1");
}

TEST(RemoveItemInGroup, WithAKeyLooksOnlyInThatGroup)
{
    Groups groups{group("A", {app("a1", "x")}), group("B", {app("b1", "y")})};
    EXPECT_FALSE(RemoveItemInGroup(groups, "A", app("b1")));
    // A key that no group has gives false, not an error.
    EXPECT_FALSE(RemoveItemInGroup(groups, "Z", app("b1")));
    // The family "other" is stored nowhere; the match comes from the name y, inside group B.
    EXPECT_TRUE(RemoveItemInGroup(groups, "B", app("other", "y"), {}, sameName));
    EXPECT_EQ(layout(groups), "A: a1 | B:");
}

TEST(Remove, FirstEqualElementByTheComparerOrByDefault)
{
    ObservableCollection<AppPtr> list{app("a", "x"), app("b", "y"), app("c", "y")};
    // b and c share the name y. The earlier one, b, goes, which moves c to index 1.
    EXPECT_TRUE(Remove(list, app("zz", "y"), sameName));
    EXPECT_EQ(list[1]->family, "c");
    EXPECT_FALSE(Remove(list, app("zz", "q"), sameName));
    // Without a comparer the family decides, so the empty name of the probe does not matter.
    EXPECT_TRUE(Remove(list, app("a")));
    EXPECT_EQ(list.size(), 1);
}

TEST(AddNotInclouded, AddsEachMissingValueOnce)
{
    ObservableCollection<int> list{1, 3};
    // The 4 given twice goes in once and 1 is already there, so the count is 1 and the new value
    // stands at the end.
    EXPECT_EQ(AddNotInclouded(list, std::vector<int>{4, 4, 1}), 1);
    EXPECT_EQ(list.items(), (std::vector<int>{1, 3, 4}));

    // Starting from 1 3 4, the values 0 and 2 are missing and land at their sorted places; the
    // repeated 2 and the present 3 add nothing.
    EXPECT_EQ(AddNotInclouded_Sorted(list, std::vector<int>{2, 0, 2, 3}), 2);
    EXPECT_EQ(list.items(), (std::vector<int>{0, 1, 2, 3, 4}));
}

TEST(RemoveNotInclouded, RemovesExactlyWhatTheNewListLacks)
{
    ObservableCollection<int> list{1, 2, 1, 3, 4};
    ScopedLog log(list);
    // Both 1s and the 3 are absent from the new list, which makes three removals.
    EXPECT_EQ(RemoveNotInclouded(list, std::vector<int>{2, 4}), 3);
    EXPECT_EQ(list.items(), (std::vector<int>{2, 4}));
    // The value 3 at index 3 goes before the 1s at 2 and 0. Working from the back keeps the
    // positions still to be visited unchanged.
    EXPECT_EQ(log.events.first(), "aboutToRemove 3-3 size=5") << "indexes stay valid as removals go";

    ObservableCollection<AppPtr> apps{app("a", "x"), app("b", "y")};
    EXPECT_EQ(RemoveNotInclouded(apps, std::vector<AppPtr>{app("other", "y")}, sameName), 1);
    EXPECT_EQ(apps[0]->family, "b");
}

TEST(RemoveNotIncloudedInGroups, MatchesItemsWhateverTheirGroup)
{
    Groups groups{group("A", {app("a1"), app("a2")}), group("B", {app("b1")})};
    // a2 is kept although its group is called Q here and A in the old list. a1 and b1 go, and B
    // stays behind empty.
    const Groups newer{group("Q", {app("a2")})};
    EXPECT_EQ(RemoveNotIncloudedInGroups(groups, newer), 2);
    EXPECT_EQ(layout(groups), "A: a2 | B:");
}

TEST(AddNotIncloudedInGroups, AddsMissingItemsToTheGroupOfTheirKey)
{
    struct Case {
        bool sorted;
        QString expected;
    };
    const Case cases[] = {
        {false, "B: b1 b0 | D: d1 | C: c1"},
        {true, "B: b0 b1 | C: c1 | D: d1"},
    };
    for (const Case& c : cases) {
        Groups groups{group("B", {app("b1")}), group("D", {app("d1")})};
        // d1 already stands in D, so neither it nor a group X is added. c1 is listed under C and
        // again under B, but goes in once, under C. With b0 that makes two additions.
        const Groups newer{group("X", {app("d1")}), group("C", {app("c1")}), group("B", {app("b0"), app("c1")})};
        // The sorted variant takes a comparer for groups, a sort order of 0 and a comparer for
        // items. It puts b0 before b1 and C before D, where the plain variant appends both.
        const int added = c.sorted ? AddNotIncloudedInGroups_Sorted(
                                         groups, newer, {}, {}, byKey, 0,
                                         [](const AppPtr& x, const AppPtr& y) { return x->family.compare(y->family); })
                                   : AddNotIncloudedInGroups(groups, newer);
        EXPECT_EQ(added, 2);
        EXPECT_EQ(layout(groups), c.expected);
    }
}

TEST(RefreshList, RemovesWhatWentAndAddsWhatCameKeepingItemsInTheirOldGroups)
{
    struct Case {
        bool sorted;
        QString expected;
    };
    const Case cases[] = {
        {false, "A: apple | B: | D: dog | C: cat"},
        {true, "A: apple | B: | C: cat | D: dog"},
    };
    for (const Case& c : cases) {
        Groups groups{group("A", {app("apple")}), group("B", {app("bee")}), group("D", {app("dog")})};
        // apple has moved to Z but stays in A, and no group Z appears. bee is gone, which leaves B
        // empty, and cat brings the new group C.
        const Groups newer{group("Z", {app("apple")}), group("C", {app("cat")}), group("D", {app("dog")})};
        if (c.sorted)
            RefreshList_Sorted(groups, newer, {}, {}, byKey);
        else
            RefreshList(groups, newer);
        EXPECT_EQ(layout(groups), c.expected);
    }
}
