/*
 * Finds the list first, the set target before the sender, and does nothing when neither is a
 * ListViewSelection.
 */
#include "ListViewActions.h"

namespace Karvello::Ui {

namespace {
ListViewSelection* targetOf(ListViewSelection* target, QObject* sender)
{
    return target ? target : qobject_cast<ListViewSelection*>(sender);
}
} // namespace

void ListViewSelectionAction::Execute(QObject* sender, const QVariant&)
{
    ListViewSelection* list = targetOf(TargetListView, sender);
    if (!list)
        return;
    // With 5 of 5 selected all are deselected; with 3 of 5 the rest are selected too.
    if (list->selectedCount() == list->itemCount())
        list->DeselectRange(0, list->itemCount());
    else
        list->SelectAll();
}

void ListViewSelectAllAction::Execute(QObject* sender, const QVariant&)
{
    if (ListViewSelection* list = targetOf(TargetListView, sender))
        list->SelectAll();
}

} // namespace Karvello::Ui
