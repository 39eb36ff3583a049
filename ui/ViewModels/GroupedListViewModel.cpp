/*
 * Runs the filter and the selection commands over the lists of a derived view model. A command
 * first checks that the selection belongs to the list shown, then raises its flag and starts the
 * derived class's task, which carries the flag until it ends. Filtering runs straight through and
 * guards itself against being entered again from its own change signals.
 */
#include "GroupedListViewModel.h"

#include "ui/Views/Busy.h"

namespace Karvello::Ui {

namespace {
// Holds the guards for the life of the task.
QCoro::Task<> guarded(QCoro::Task<> task, [[maybe_unused]] kit::ScopedFlag first,
                      [[maybe_unused]] std::optional<kit::ScopedFlag> second)
{
    // The flags are parameters, so they live in the coroutine's frame and are released when it
    // ends, by an exception too.
    co_await std::move(task);
}
} // namespace

void GroupedListViewModel::FilterApps(const QString& text)
{
    if (!hasList() || m_isFilteringApps)
        return;
    update(m_appsFilterText, text, &GroupedListViewModel::AppsFilterTextChanged);
    update(m_isFilteringApps, true, &GroupedListViewModel::IsFilteringAppsChanged);
    if (text.isEmpty()) {
        update(m_isAppsFiltered, false, &GroupedListViewModel::IsAppsFilteredChanged);
    } else {
        // The flat list is filled before isAppsFiltered turns true, so a view that switches on
        // that signal finds the matches there.
        m_lists->filterInto(text);
        update(m_isAppsFiltered, true, &GroupedListViewModel::IsAppsFilteredChanged);
    }
    update(m_isFilteringApps, false, &GroupedListViewModel::IsFilteringAppsChanged);
    update(m_appsFilterCount, m_lists->filteredCount(), &GroupedListViewModel::AppsFilterCountChanged);
    // The count alone is not enough: without a filter it still describes whatever the flat list
    // last held.
    update(m_showNoResultsFor, m_isAppsFiltered && m_appsFilterCount == 0,
           &GroupedListViewModel::ShowNoResultsForChanged);
}

void GroupedListViewModel::refilter()
{
    if (m_isAppsFiltered)
        FilterApps(m_appsFilterText);
}

std::optional<GroupedListViewModel::Rows> GroupedListViewModel::shownRows(const ListViewSelection* selection) const
{
    // Row numbers mean something only in their own model, so a selection left over from the other
    // list is refused.
    const GroupedListModel* shown = m_isAppsFiltered ? filteredModel() : groupsModel();
    if (!selection || selection->model() != shown)
        return std::nullopt;
    Rows rows{shown, selection->selectedRows()};
    if (rows.rows.isEmpty())
        return std::nullopt;
    return rows;
}

kit::ScopedFlag GroupedListViewModel::hold(bool GroupedListViewModel::* flag, void (GroupedListViewModel::*changed)())
{
    // A running task can hold the flag longer than the view model lives, so the pointer is checked
    // before each write.
    const QPointer<GroupedListViewModel> self(this);
    return kit::ScopedFlag([self, flag, changed](bool on) {
        if (self)
            self->update(self->*flag, on, changed);
    });
}

void GroupedListViewModel::changeFavoritesOfSelection(ListViewSelection* selection, bool isFavorite)
{
    std::optional<Rows> rows = shownRows(selection);
    if (m_isChangingFavorites || !rows)
        return;
    // The buttons come back and the overlay goes by any exit.
    kit::ScopedFlag changing =
        hold(&GroupedListViewModel::m_isChangingFavorites, &GroupedListViewModel::IsChangingFavoritesChanged);
    // Both flags are taken before changeFavorites is called, so the command is under them from its
    // first step.
    kit::ScopedFlag busy = Busy::WhileLoading();
    kit::startCommand(guarded(changeFavorites(std::move(*rows), isFavorite), std::move(changing), std::move(busy)));
}

bool GroupedListViewModel::canBackupSelection(ListViewSelection* selection) const
{
    const std::optional<Rows> rows = shownRows(selection);
    return rows && canBackup(*rows);
}

void GroupedListViewModel::backupSelected(ListViewSelection* selection)
{
    std::optional<Rows> rows = shownRows(selection);
    // Checked again here, since this can be called without asking canBackupSelection first.
    if (m_isPreparingBackup || !rows || !canBackup(*rows))
        return;
    // The button comes back once the name dialog is shown, or the preparation failed.
    kit::ScopedFlag preparing =
        hold(&GroupedListViewModel::m_isPreparingBackup, &GroupedListViewModel::IsPreparingBackupChanged);
    kit::startCommand(guarded(backup(std::move(*rows)), std::move(preparing), std::nullopt));
}

bool GroupedListViewModel::keepPageOnBack(kit::NavigatingEventArgs& args)
{
    // One Back undoes one thing: with a filter and a multi-selection both active, the first Back
    // clears the filter and returns, and the selection is asked only on the next.
    if (m_isAppsFiltered) {
        args.Cancel = true;
        FilterApps(QString());
        return true;
    }
    if (m_selectionBehavior && m_selectionBehavior->CancelOnNavigatingFrom()) {
        args.Cancel = true;
        return true;
    }
    return false;
}

} // namespace Karvello::Ui
