#include "GroupedListViewModel.h"

namespace Karvello::Ui {

void GroupedListViewModel::setModels(GroupedListModel* groups, GroupedListModel* filtered)
{
    m_groupsModel = groups;
    m_filteredModel = filtered;
}

void GroupedListViewModel::FilterApps(const QString& text)
{
    if (!hasList() || m_isFilteringApps)
        return;
    update(m_appsFilterText, text, &GroupedListViewModel::AppsFilterTextChanged);
    update(m_isFilteringApps, true, &GroupedListViewModel::IsFilteringAppsChanged);
    if (text.isEmpty()) {
        update(m_isAppsFiltered, false, &GroupedListViewModel::IsAppsFilteredChanged);
    } else {
        filterInto(text);
        update(m_isAppsFiltered, true, &GroupedListViewModel::IsAppsFilteredChanged);
    }
    update(m_isFilteringApps, false, &GroupedListViewModel::IsFilteringAppsChanged);
    update(m_appsFilterCount, filteredCount(), &GroupedListViewModel::AppsFilterCountChanged);
    update(m_showNoResultsFor, m_isAppsFiltered && m_appsFilterCount == 0,
           &GroupedListViewModel::ShowNoResultsForChanged);
}

bool GroupedListViewModel::keepPageOnBack(kit::NavigatingEventArgs& args)
{
    if (m_isAppsFiltered) {
        args.Cancel = true;
        FilterApps(QString());
        return true;
    }
    if (AllowBackFunc.isCallable() && !AllowBackFunc.call().toBool()) {
        args.Cancel = true;
        return true;
    }
    return false;
}

} // namespace Karvello::Ui
