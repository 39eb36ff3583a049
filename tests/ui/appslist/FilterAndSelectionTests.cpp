// The filter box, multi-selection with its select-all button, and what Back does to each.
#include "AppsListFixture.h"

#include "ui/ViewModels/GroupedListRules.h"
#include "ui/kit/NavigationService.h"

namespace testing_support::ui {

namespace {
QString textOf(QQuickWindow* window, const char* objectName)
{
    QQuickItem* item = findItem(window, objectName);
    return item ? item->property("text").toString() : QStringLiteral("<none>");
}
} // namespace

// Four applications are installed before the list is opened. Three of the names contain an "e" in
// either case and Moss does not, which the filter counts below rely on.
class FilterTest : public AppsListTest {
protected:
    void SetUp() override
    {
        AppsListTest::SetUp();
        install("Orvane.Eclair", "Eclair");
        install("Orvane.Zebra", "Zebra");
        install("Orvane.Tea", "Tea");
        install("Orvane.Moss", "Moss");
    }
};

TEST_F(FilterTest, BackClearsTheFilterFirstAndThenLeaves)
{
    openList();
    click(window, "autoSuggestBox");
    // The match ignores case and may lie anywhere in the name: "E" finds Eclair, Zebra and Tea,
    // but not Moss.
    typeText(window, "E");
    ASSERT_TRUE(waitFor([&] { return viewModel()->IsAppsFiltered(); }));
    EXPECT_NE(row("Tea", "lvFilteredApps"), nullptr);
    EXPECT_EQ(row("Moss", "lvFilteredApps"), nullptr);
    EXPECT_EQ(viewModel()->AppsFilterCount(), 3);
    EXPECT_EQ(textOf(window, "tbCount"), "3 apps");

    // Typing adds to what the box holds, so the filter is now "Ecl", which only Eclair matches.
    // The "x" after it makes "Eclx", which matches nothing.
    typeText(window, "cl");
    EXPECT_EQ(viewModel()->AppsFilterCount(), 1);
    EXPECT_NE(row("Eclair", "lvFilteredApps"), nullptr);
    typeText(window, "x");
    EXPECT_TRUE(viewModel()->ShowNoResultsFor());
    EXPECT_EQ(textOf(window, "tbNoresults"), QString::fromUtf8("No apps match “Eclx”."));

    // The first Escape is used up by the filter: the page stays, the box empties and the grouped
    // list returns with all four rows.
    pressKey(window, Qt::Key_Escape);
    EXPECT_EQ(kit::NavigationService::instance()->CurrentPageType(), "AppsListPage");
    EXPECT_FALSE(viewModel()->IsAppsFiltered());
    EXPECT_EQ(textOf(window, "autoSuggestBox"), "");
    EXPECT_NE(row("Moss"), nullptr);
    EXPECT_EQ(textOf(window, "tbCount"), "4 apps");

    pressKey(window, Qt::Key_Escape);
    EXPECT_TRUE(showsPage("MainPage"));
}

TEST_F(FilterTest, SelectAllDoesWhatItsLabelSaysAcrossModeChanges)
{
    openList();
    EXPECT_EQ(findItem(window, "bSelectAll"), nullptr);
    clickCommand(window, "bSelect");
    ASSERT_NE(findItem(window, "bSelectAll"), nullptr);
    EXPECT_TRUE(findItem(row("Tea"), "rowCheckBox"));

    // In multi-selection a click selects the row instead of opening it.
    click(row("Tea"));
    EXPECT_EQ(selectedCount(), 1);
    EXPECT_EQ(kit::NavigationService::instance()->CurrentPageType(), "AppsListPage");
    EXPECT_EQ(labelOf("bSelectAll"), "Select all");
    // The label follows the selection: it reads "Clear selection" only while all four rows are
    // selected, and the button does what it reads at that moment.
    click(window, "bSelectAll");
    EXPECT_EQ(selectedCount(), 4);
    EXPECT_EQ(labelOf("bSelectAll"), "Clear selection");
    click(window, "bSelectAll");
    EXPECT_EQ(selectedCount(), 0);
    EXPECT_EQ(labelOf("bSelectAll"), "Select all");

    // All selected, out of multi-selection and back in: the button selects again.
    click(window, "bSelectAll");
    // The same command that entered multi-selection also leaves it, and leaving drops the
    // selection. The count must be 0 afterwards, and the label must not still say "Clear
    // selection" on the way back in.
    clickCommand(window, "bSelect");
    // The menu's entry acts once the menu has closed.
    EXPECT_TRUE(waitFor([&] { return findItem(window, "bSelectAll") == nullptr; }));
    EXPECT_EQ(findItem(row("Tea"), "rowCheckBox"), nullptr);
    EXPECT_EQ(selectedCount(), 0);
    clickCommand(window, "bSelect");
    EXPECT_EQ(labelOf("bSelectAll"), "Select all");
    click(window, "bSelectAll");
    EXPECT_EQ(selectedCount(), 4);

    // A click takes a row out of the selection, Space on the current row puts it back.
    click(row("Tea"));
    // Three of four is no longer everything, so the button offers to select all again.
    EXPECT_EQ(selectedCount(), 3);
    EXPECT_EQ(labelOf("bSelectAll"), "Select all");
    // The click before made Tea the current row, so Space acts on Tea and brings the count from 3
    // back to 4.
    pressKey(window, Qt::Key_Space);
    EXPECT_EQ(selectedCount(), 4);
    EXPECT_EQ(labelOf("bSelectAll"), "Clear selection");
}

TEST_F(FilterTest, BackLeavesMultiSelectionAndThenThePage)
{
    openList();
    clickCommand(window, "bSelect");
    click(row("Zebra"));
    // Escape undoes one step at a time: here it ends multi-selection and empties the selection
    // while the page stays open.
    pressKey(window, Qt::Key_Escape);
    EXPECT_EQ(kit::NavigationService::instance()->CurrentPageType(), "AppsListPage");
    EXPECT_EQ(findItem(window, "bSelectAll"), nullptr);
    EXPECT_EQ(selectedCount(), 0);

    // Out of multi-selection, a click opens the row.
    click(row("Zebra"));
    ASSERT_TRUE(showsPage("AppInfoPage"));
    pressKey(window, Qt::Key_Escape);
    ASSERT_TRUE(showsPage("AppsListPage"));
    // With neither a filter nor multi-selection left to end, Escape now leaves the list for the
    // main page.
    pressKey(window, Qt::Key_Escape);
    EXPECT_TRUE(showsPage("MainPage"));
}

} // namespace testing_support::ui
