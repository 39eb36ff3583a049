// The selection behaviour on a plain list, and the converters that read lists and texts.
#include "ui/Behaviors/ListViewActions.h"
#include "ui/Behaviors/ListViewAppBarSelectionBehavior.h"
#include "ui/Converters/ValueWhenConverters.h"

#include "platform/Error.h"

#include <QStringListModel>

#include <gtest/gtest.h>

namespace {

using Karvello::Ui::ListViewAppBarSelectionBehavior;
using Karvello::Ui::ListViewSelection;

struct List {
    QStringListModel model{QStringList{"a", "b", "c"}};
    ListViewSelection selection;
    ListViewAppBarSelectionBehavior behavior;

    explicit List(ListViewSelection::SelectionMode mode)
    {
        selection.setModel(&model);
        selection.setSelectionMode(mode);
        behavior.Attach(&selection);
    }
};

TEST(ListViewAppBarSelectionBehavior, LeavingMultiSelectionRestoresTheModeItFound)
{
    for (const auto mode : {ListViewSelection::None, ListViewSelection::Single, ListViewSelection::Extended}) {
        List list(mode);
        QObject onlyInMultiSelection;
        onlyInMultiSelection.setProperty("visible", false);
        list.behavior.setControlToChangeVisibility(&onlyInMultiSelection);
        list.behavior.ChangeSelectionB_Click();
        EXPECT_EQ(list.selection.selectionMode(), ListViewSelection::Multiple);
        EXPECT_TRUE(list.selection.IsMultiSelectCheckBoxEnabled());
        EXPECT_TRUE(onlyInMultiSelection.property("visible").toBool());
        list.behavior.ChangeSelectionB_Click();
        EXPECT_EQ(list.selection.selectionMode(), mode);
        EXPECT_FALSE(list.selection.IsMultiSelectCheckBoxEnabled());
        EXPECT_FALSE(onlyInMultiSelection.property("visible").toBool());
    }
}

TEST(ListViewAppBarSelectionBehavior, TheSelectAllButtonFollowsTheSelection)
{
    List list(ListViewSelection::None);
    list.behavior.changeSelectionMode(true);
    list.selection.setSelected(0, true);
    list.selection.setSelected(1, true);
    EXPECT_EQ(list.behavior.selectAllTag(), "SelectAll");
    list.behavior.SelectAllAppBarB_Click();
    EXPECT_EQ(list.selection.selectedCount(), 3);
    EXPECT_EQ(list.behavior.selectAllTag(), "ClearSelection");
    list.behavior.SelectAllAppBarB_Click();
    EXPECT_EQ(list.selection.selectedCount(), 0);

    // An empty list reads as all selected.
    list.model.setStringList({});
    EXPECT_EQ(list.behavior.selectAllTag(), "ClearSelection");

    // The action toggles as the button does.
    list.model.setStringList({"a", "b"});
    Karvello::Ui::ListViewSelectionAction action;
    action.Execute(&list.selection);
    EXPECT_EQ(list.selection.selectedCount(), 2);
    action.Execute(&list.selection);
    EXPECT_EQ(list.selection.selectedCount(), 0);
}

TEST(ListViewAppBarSelectionBehavior, SelectAllByDefaultSelectsWhatIsAddedInMultiSelection)
{
    List list(ListViewSelection::None);
    list.behavior.setSelectAllByDefault(true);
    list.behavior.changeSelectionMode(true);
    list.model.insertRows(3, 2);
    EXPECT_EQ(list.selection.selectedCount(), 5);
    // The button reads what the selection now is, so that a press clears it.
    EXPECT_EQ(list.behavior.selectAllTag(), "ClearSelection");

    // Back leaves multi-selection once, then lets the page go.
    EXPECT_TRUE(list.behavior.CancelOnNavigatingFrom());
    EXPECT_EQ(list.selection.selectedCount(), 0);
    EXPECT_FALSE(list.behavior.CancelOnNavigatingFrom());
}

TEST(ValueWhenConverters, CompareAsTheMarkupAsks)
{
    Karvello::Ui::ValueWhenStringConverter text;
    text.Value = "yes";
    text.Otherwise = "no";
    text.When = "abc";
    EXPECT_EQ(text.convert("ABC").toString(), "yes");
    EXPECT_EQ(text.convert("ABC", false).toString(), "no");
    EXPECT_EQ(text.convert(42).toString(), "no");
    text.When.clear();
    EXPECT_EQ(text.convert(QVariant()).toString(), "yes");

    Karvello::Ui::ListCountWhenConverter count;
    count.Value = "empty";
    count.Otherwise = "some";
    EXPECT_EQ(count.Convert(QVariantList{}, {}, 0, {}).toString(), "empty");
    EXPECT_EQ(count.Convert(7, {}, 0, {}).toString(), "empty");
    EXPECT_EQ(count.Convert(QVariantList{}, {}, "0", {}).toString(), "some");
    EXPECT_EQ(count.Convert(QVariantList{1}, {}, {}, {}).toString(), "some");
    EXPECT_THROW(count.ConvertBack("empty", {}, {}, {}), platform::Error);

    Karvello::Ui::ListViewSelectedItemsConverter items;
    EXPECT_THROW(items.Convert(7, {}, {}, {}), platform::Error);
}

} // namespace
