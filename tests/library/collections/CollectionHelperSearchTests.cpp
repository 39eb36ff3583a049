/*
 * Checks the helpers that read collections without changing them: limiting an index, walking and
 * counting items across groups, testing membership and finding an element. The group tests share
 * one sample and differ in whether they match by family, by name or by key. A miss comes back as a
 * value, such as false, nullopt or an empty element, so callers have to test the result.
 */
#include "CollectionFixtures.h"

#include "library/collections/CollectionHelper.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

using namespace collections_test;
using namespace OrvHelper::Collections;
using namespace OrvHelper::CollectionHelper;

namespace {
using Groups = GroupedCollection<QString, AppPtr>;

// B is empty and stands between two filled groups, so a walk has to carry on past it. Families and
// names differ, which shows which of the two was matched.
Groups sample()
{
    const auto group = [](const QString& key, std::vector<AppPtr> items) {
        return std::make_shared<GroupingEx<QString, AppPtr>>(key, std::move(items));
    };
    return Groups{group("A", {app("a1", "ant"), app("a2", "axe")}), group("B", {}), group("C", {app("c1", "cat")})};
}
} // namespace

TEST(GetVaildOrMaxIndex, ClampsToTheLastIndex)
{
    struct Case {
        qsizetype index, count;
        std::optional<qsizetype> expected;
    };
    // Just the upper end is limited: 5 of 3 becomes 2, while -1 passes through unchanged. With a
    // count of 0 there is no last index, hence nullopt.
    const Case cases[] = {{5, 3, 2}, {3, 3, 2}, {1, 3, 1}, {0, 0, std::nullopt}, {4, 0, std::nullopt}, {-1, 3, -1}};
    for (const Case& c : cases)
        EXPECT_EQ(GetVaildOrMaxIndex(c.index, c.count), c.expected) << c.index << " of " << c.count;

    EXPECT_EQ(GetVaildOrMaxIndex(ObservableCollection<int>{7, 8}, 9), 1);
    EXPECT_EQ(GetVaildOrMaxIndex(std::vector<int>{}, 0), std::nullopt);
}

TEST(ItemsInGroups, WalkGroupsInOrderAndItemsInOrder)
{
    const Groups groups = sample();
    QStringList all;
    for (const AppPtr& item : GetAllItemsInGroups(groups))
        all << item->family;
    EXPECT_EQ(all, (QStringList{"a1", "a2", "c1"}));
    EXPECT_EQ(CountChildItems(groups), 3);

    QStringList matches;
    // All three names contain an "a", so this also proves that the filter reaches the group after
    // the empty one.
    for (const AppPtr& item : WhereItemsInGroups(groups, [](const AppPtr& a) { return a->name.contains('a'); }))
        matches << item->name;
    EXPECT_EQ(matches, (QStringList{"ant", "axe", "cat"}));

    QStringList pairs;
    // A predicate that takes the key as well yields pairs of key and item. This one drops ant in
    // group A and nothing else.
    const auto notFirst = [](const QString& key, const AppPtr& a) { return key != "A" || a->name != "ant"; };
    for (const auto& [key, item] : WhereItemsInGroups(groups, notFirst))
        pairs << key + "/" + item->name;
    EXPECT_EQ(pairs, (QStringList{"A/axe", "C/cat"}));
}

TEST(ContainsItemInGroup, ByKeyOrInAnyGroup)
{
    const Groups groups = sample();
    EXPECT_TRUE(ContainsItemInGroup(groups, app("c1")));
    EXPECT_FALSE(ContainsItemInGroup(groups, app("zz")));
    EXPECT_TRUE(ContainsItemInGroup(groups, "C", app("c1")));
    EXPECT_FALSE(ContainsItemInGroup(groups, "A", app("c1")));
    // An unknown key means false, just like a known group without the item.
    EXPECT_FALSE(ContainsItemInGroup(groups, "Z", app("c1")));
    const auto byName = [](const AppPtr& x, const AppPtr& y) { return x->name == y->name; };
    EXPECT_TRUE(ContainsItemInGroup(groups, "A", app("other", "axe"), {}, byName));
}

TEST(GetItem, TheFirstEqualElementOrTheEmptyValue)
{
    const std::vector<AppPtr> items = {app("a", "first"), app("a", "second")};
    const AppPtr found = GetItem(items, app("a"));
    ASSERT_TRUE(found);
    EXPECT_EQ(found->name, "first") << "the stored record, not the probe";
    EXPECT_EQ(GetItem(items, app("b")), nullptr);
    // The empty value of int is 0, so a result of 0 does not tell a miss from a stored 0.
    EXPECT_EQ(GetItem(std::vector<int>{4, 5}, 6), 0);
    // The comparer gets the element first and the sought value second: 4 > 1 + 3 fails, 5 > 1 + 3
    // holds. With the arguments swapped nothing would match.
    EXPECT_EQ(GetItem(std::vector<int>{4, 5}, 1, [](const int& e, const int& v) { return e > v + 3; }), 5);
}
