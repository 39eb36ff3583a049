// A group of a grouped list, read as its key and iterated as its items.
#include "ui/Behaviors/GroupInfo.h"

#include <gtest/gtest.h>

using namespace Karvello::Ui;

TEST(GroupInfo, HoldsItsKeyAndIteratesItsItemsInOrder)
{
    const GroupInfo<QString, int> group(QStringLiteral("B"), {3, 1, 2});
    EXPECT_EQ(group.Key(), QStringLiteral("B"));
    EXPECT_EQ(group.Key_1(), group.Key());
    std::vector<int> seen;
    for (int item : group)
        seen.push_back(item);
    EXPECT_EQ(seen, (std::vector<int>{3, 1, 2}));

    GroupInfoList list;
    list.Key = QStringLiteral("#");
    list.append(QVariant(1));
    EXPECT_EQ(list.Key.toString(), QStringLiteral("#"));
    EXPECT_EQ(list.size(), 1);
}
