#include "CollectionFixtures.h"

#include "library/collections/ObservableCollection.h"

#include <gtest/gtest.h>

#include <vector>

using namespace collections_test;
using OrvHelper::Collections::ObservableCollection;

namespace {
std::vector<int> itemsOf(const ObservableCollection<int>& list)
{
    return list.items();
}
} // namespace

TEST(ObservableCollection, TellsEachChangeBeforeAndAfterWithItsIndexes)
{
    ObservableCollection<int> list{1, 2};
    ScopedLog log(list);

    list.insert(1, 9);
    list.push_back(3);
    list.append({4, 5, 6});
    list.append({});
    list.removeAt(0);
    EXPECT_TRUE(list.remove(5));
    EXPECT_FALSE(list.remove(42));
    list.clear();

    const QStringList expected = {
        "aboutToInsert 1-1 size=2", "inserted 1-1 size=3", // 1 9 2
        "aboutToInsert 3-3 size=3", "inserted 3-3 size=4", // 1 9 2 3
        "aboutToInsert 4-6 size=4", "inserted 4-6 size=7", // 1 9 2 3 4 5 6
        "aboutToRemove 0-0 size=7", "removed 0-0 size=6",  // 9 2 3 4 5 6
        "aboutToRemove 4-4 size=6", "removed 4-4 size=5",  // 9 2 3 4 6
        "aboutToReset size=5",      "reset size=0",
    };
    EXPECT_EQ(log.events, expected);
}

TEST(ObservableCollection, RemovesTheFirstItemEqualByValue)
{
    ObservableCollection<AppPtr> list{app("a", "one"), app("b"), app("a", "two")};
    EXPECT_EQ(list.indexOf(app("a")), 0);
    ASSERT_TRUE(list.remove(app("a")));
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list[1]->name, "two");
}

TEST(ObservableCollection, RefusesIndexesOutsideTheListAndChangesNothing)
{
    ObservableCollection<int> list{1, 2};
    ScopedLog log(list);
    const auto refused = [](auto change) {
        try {
            change();
        } catch (const platform::Error& error) {
            return error.kind() == platform::ErrorKind::InvalidArgument;
        }
        return false;
    };

    EXPECT_TRUE(refused([&] { list.insert(-1, 0); }));
    EXPECT_TRUE(refused([&] { list.insert(3, 0); }));
    EXPECT_TRUE(refused([&] { list.removeAt(2); }));
    EXPECT_TRUE(refused([&] { list.removeAt(-1); }));
    EXPECT_TRUE(refused([&] { (void)list.at(2); }));
    EXPECT_EQ(itemsOf(list), (std::vector<int>{1, 2}));
    EXPECT_TRUE(log.events.isEmpty());
}

TEST(ObservableCollection, CopiesAndMovesTakeItemsButNotObservers)
{
    ObservableCollection<int> source{1, 2};
    ObservableCollection<int> target{7};
    ScopedLog sourceLog(source);
    ScopedLog targetLog(target);

    ObservableCollection<int> copy(source);
    copy.push_back(3);
    EXPECT_TRUE(sourceLog.events.isEmpty());

    target = std::move(source);
    EXPECT_EQ(itemsOf(target), (std::vector<int>{1, 2}));
    EXPECT_TRUE(source.empty());
    EXPECT_EQ(sourceLog.events, (QStringList{"aboutToReset size=2", "reset size=0"}));
    EXPECT_EQ(targetLog.events, (QStringList{"aboutToReset size=1", "reset size=2"}));

    target = copy;
    EXPECT_EQ(itemsOf(target), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(targetLog.events.size(), 4);
}
