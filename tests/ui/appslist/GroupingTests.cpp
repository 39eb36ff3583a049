// How the list groups and orders its records, and the jump list over the groups.
#include "AppsListFixture.h"

#include "ui/ViewModels/GroupedListRules.h"
#include "ui/kit/NavigationService.h"

namespace testing_support::ui {

TEST_F(AppsListTest, GroupsByTheFirstCharacterWithTheDefaultGroupFirst)
{
    install("Tarnwick.SevenDays", "7 Days");
    install("Orvane.Eclair", "eclair");
    install("Orvane.Eagle", "Eagle");
    install("Orvane.BetaTool", "(beta) tool");
    install("Orvane.Zebra", "zebra");
    const QString nameless = install("Orvane.Nameless", "Nameless");
    openList();

    // A cache row without a display name, as an older cache may hold one: it is read at the next run.
    renameInCache(nameless, "");
    stop();
    openList();

    EXPECT_EQ(shownRows(),
              QStringList({"[...]", "", "(beta) tool", "[#]", "7 Days", "[E]", "Eagle", "eclair", "[Z]", "zebra"}));
    EXPECT_EQ(viewModel()->groupsModel()->groupKeys(), QStringList({"...", "#", "E", "Z"}));
    EXPECT_EQ(viewModel()->AppsCount(), 6);
    EXPECT_EQ(labelOf("bSelect"), "Select");

    // A group header opens the jump list; a key there moves to the first row of its group.
    click(window, "groupHeader_#");
    click(window, "jumpTo_Z");
    ASSERT_TRUE(waitFor([&] { return !findItem(window, "jumpList"); }));
    EXPECT_EQ(findItem(window, "listView")->property("currentIndex").toInt(), 5);
}

TEST(GroupedListRules, KeysOfNames)
{
    using Karvello::Ui::GroupedListRules::getGroupName;
    const struct {
        QString name;
        QString numeric;
        QString key;
    } cases[] = {
        {"zebra", "#", "Z"},    {"Ärger", "#", "Ä"}, {"42", "#", "#"},        {"42", "", "4"},
        {" space", "#", "..."}, {"", "#", "..."},    {QString(), "#", "..."}, {"★ star", "#", "..."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(getGroupName(c.name, "...", c.numeric), c.key) << c.name.toStdString();
}

} // namespace testing_support::ui
