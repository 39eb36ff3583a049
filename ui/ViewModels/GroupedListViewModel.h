#pragma once

#include "GroupedListModel.h"
#include "RecordLists.h"

#include "ui/Behaviors/ListViewAppBarSelectionBehavior.h"
#include "ui/Behaviors/ListViewSelection.h"
#include "ui/kit/Commands.h"
#include "ui/kit/ViewModelBase.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace Karvello::Ui {

// What the two application lists share: the grouped list and its count, the filter over it (a flat
// list of the records whose display name holds the filter text), the commands of a multi-selection
// (favourite, unfavourite, back up), which act only on the rows selected in the list shown, and the
// Back rule (Back clears an applied filter first, then leaves multi-selection, and only then leaves
// the page). The records, and what each command does with them, are the derived view model's.
// Interface thread only.
class GroupedListViewModel : public kit::ViewModelBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A list page declares its own view model.")
    Q_PROPERTY(Karvello::Ui::GroupedListModel* groupsModel READ groupsModel CONSTANT)
    Q_PROPERTY(Karvello::Ui::GroupedListModel* filteredModel READ filteredModel CONSTANT)
    Q_PROPERTY(bool hasList READ hasList NOTIFY hasListChanged)
    Q_PROPERTY(int appsCount READ AppsCount NOTIFY AppsCountChanged)
    Q_PROPERTY(bool isAppsFiltered READ IsAppsFiltered NOTIFY IsAppsFilteredChanged)
    Q_PROPERTY(bool isFilteringApps READ IsFilteringApps NOTIFY IsFilteringAppsChanged)
    Q_PROPERTY(QString appsFilterText READ AppsFilterText NOTIFY AppsFilterTextChanged)
    Q_PROPERTY(int appsFilterCount READ AppsFilterCount NOTIFY AppsFilterCountChanged)
    Q_PROPERTY(bool showNoResultsFor READ ShowNoResultsFor NOTIFY ShowNoResultsForChanged)
    // The favourite buttons of the selection are at work.
    Q_PROPERTY(bool isChangingFavorites READ IsChangingFavorites NOTIFY IsChangingFavoritesChanged)
    // A backup of the selection is being prepared, up to its name dialog.
    Q_PROPERTY(bool isPreparingBackup READ IsPreparingBackup NOTIFY IsPreparingBackupChanged)
    // The list's selection behaviour, set by the page: Back leaves its multi-selection.
    Q_PROPERTY(Karvello::Ui::ListViewAppBarSelectionBehavior* selectionBehavior MEMBER m_selectionBehavior)
public:
    GroupedListModel* groupsModel() const { return m_lists->groupsModel(); }
    GroupedListModel* filteredModel() const { return m_lists->filteredModel(); }

    int AppsCount() const { return m_appsCount; }
    bool IsAppsFiltered() const { return m_isAppsFiltered; }
    bool IsFilteringApps() const { return m_isFilteringApps; }
    QString AppsFilterText() const { return m_appsFilterText; }
    int AppsFilterCount() const { return m_appsFilterCount; }
    bool ShowNoResultsFor() const { return m_showNoResultsFor; }
    bool IsChangingFavorites() const { return m_isChangingFavorites; }
    bool IsPreparingBackup() const { return m_isPreparingBackup; }

    // The list present (the first load has been shown).
    bool hasList() const { return m_lists->hasList(); }

    // Applies the filter text: an empty text shows the whole list again (the flat list keeps what it
    // had). Nothing while there is no list or a pass runs.
    Q_INVOKABLE void FilterApps(const QString& text);
    void FilterApps() { FilterApps(m_appsFilterText); }

    // The selected rows of the list shown become favourites or stop being ones, behind the busy
    // overlay. Nothing when none is selected or the selection is of a list not shown.
    Q_INVOKABLE void changeFavoritesOfSelection(Karvello::Ui::ListViewSelection* selection, bool isFavorite);
    // The selected rows of the list shown into a backup collection, unless a backup is being prepared
    // or canBackupSelection answers false.
    Q_INVOKABLE void backupSelected(Karvello::Ui::ListViewSelection* selection);
    // Whether the backup of these selected rows would back anything up.
    Q_INVOKABLE bool canBackupSelection(Karvello::Ui::ListViewSelection* selection) const;

signals:
    void hasListChanged();
    void AppsCountChanged();
    void IsAppsFilteredChanged();
    void IsFilteringAppsChanged();
    void AppsFilterTextChanged();
    void AppsFilterCountChanged();
    void ShowNoResultsForChanged();
    void IsChangingFavoritesChanged();
    void IsPreparingBackupChanged();

protected:
    // The selected rows of one of the two models.
    struct Rows {
        const GroupedListModel* model = nullptr;
        QList<int> rows;
    };

    explicit GroupedListViewModel(ListRecords& lists, QObject* parent = nullptr)
        : ViewModelBase(parent),
          m_lists(&lists)
    {}
    void setAppsCount(int value) { update(m_appsCount, value, &GroupedListViewModel::AppsCountChanged); }

    // A load's list in place of the one shown, with its count; an applied filter is applied again, so
    // that the flat list holds the records of the new list.
    template <typename TItem>
    void showList(RecordLists<TItem>& lists, std::shared_ptr<typename RecordLists<TItem>::Groups> groups, int count)
    {
        const bool had = hasList();
        lists.setGroups(std::move(groups));
        setAppsCount(count);
        if (had != hasList())
            emit hasListChanged();
        if (m_isAppsFiltered)
            refilter();
    }
    // The filter applied again after the list changed under it.
    void refilter();

    // What the page does with the selected rows; each reads their records before it first waits.
    virtual QCoro::Task<> changeFavorites(Rows rows, bool isFavorite) = 0;
    virtual QCoro::Task<> backup(Rows rows) = 0;
    virtual bool canBackup(const Rows& rows) const { return !rows.rows.isEmpty(); }

    // The Back rule: true when the page stays (args.Cancel is then set).
    bool keepPageOnBack(kit::NavigatingEventArgs& args);

private:
    // The selected rows, when the selection is of the list shown.
    std::optional<Rows> shownRows(const ListViewSelection* selection) const;
    kit::ScopedFlag hold(bool GroupedListViewModel::* flag, void (GroupedListViewModel::*changed)());

    ListRecords* m_lists;
    QPointer<ListViewAppBarSelectionBehavior> m_selectionBehavior;
    int m_appsCount = 0;
    bool m_isAppsFiltered = false;
    bool m_isFilteringApps = false;
    QString m_appsFilterText;
    int m_appsFilterCount = 0;
    bool m_showNoResultsFor = false;
    bool m_isChangingFavorites = false;
    bool m_isPreparingBackup = false;
};

} // namespace Karvello::Ui
