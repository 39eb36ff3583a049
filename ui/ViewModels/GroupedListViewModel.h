#pragma once

#include "GroupedListModel.h"

#include "ui/kit/ViewModelBase.h"

#include <QJSValue>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace Karvello::Ui {

// What the two application lists share: the grouped list and its count, the filter over it (a flat
// list of the records whose display name holds the filter text), and the Back rule (Back clears an
// applied filter first, then leaves multi-selection through allowBackFunc, and only then leaves the
// page). The records themselves are the derived view model's. Interface thread only.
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
    // Set by the page: answers false when it has left multi-selection instead (the page stays).
    Q_PROPERTY(QJSValue allowBackFunc READ allowBackFunc WRITE setAllowBackFunc)
public:
    GroupedListModel* groupsModel() const { return m_groupsModel; }
    GroupedListModel* filteredModel() const { return m_filteredModel; }

    int AppsCount() const { return m_appsCount; }
    bool IsAppsFiltered() const { return m_isAppsFiltered; }
    bool IsFilteringApps() const { return m_isFilteringApps; }
    QString AppsFilterText() const { return m_appsFilterText; }
    int AppsFilterCount() const { return m_appsFilterCount; }
    bool ShowNoResultsFor() const { return m_showNoResultsFor; }

    // The list present (the first load has been shown).
    virtual bool hasList() const = 0;

    // Applies the filter text: an empty text shows the whole list again (the flat list keeps what it
    // had). Nothing while there is no list or a pass runs.
    Q_INVOKABLE void FilterApps(const QString& text);
    void FilterApps() { FilterApps(m_appsFilterText); }

    QJSValue allowBackFunc() const { return AllowBackFunc; }
    void setAllowBackFunc(const QJSValue& function) { AllowBackFunc = function; }
    QJSValue AllowBackFunc;

signals:
    void hasListChanged();
    void AppsCountChanged();
    void IsAppsFilteredChanged();
    void IsFilteringAppsChanged();
    void AppsFilterTextChanged();
    void AppsFilterCountChanged();
    void ShowNoResultsForChanged();

protected:
    explicit GroupedListViewModel(QObject* parent = nullptr) : ViewModelBase(parent) {}
    void setModels(GroupedListModel* groups, GroupedListModel* filtered);
    void setAppsCount(int value) { update(m_appsCount, value, &GroupedListViewModel::AppsCountChanged); }
    // Stores value and emits changed when it differs from what is stored.
    template <typename T, typename Owner> void update(T& storage, const T& value, void (Owner::*changed)())
    {
        if (storage == value)
            return;
        storage = value;
        emit(static_cast<Owner*>(this)->*changed)();
    }

    // Puts the records whose display name matches text into the flat list, in list order.
    virtual void filterInto(const QString& text) = 0;
    virtual int filteredCount() const = 0;

    // The Back rule: true when the page stays (args.Cancel is then set).
    bool keepPageOnBack(kit::NavigatingEventArgs& args);

private:
    GroupedListModel* m_groupsModel = nullptr;
    GroupedListModel* m_filteredModel = nullptr;
    int m_appsCount = 0;
    bool m_isAppsFiltered = false;
    bool m_isFilteringApps = false;
    QString m_appsFilterText;
    int m_appsFilterCount = 0;
    bool m_showNoResultsFor = false;
};

} // namespace Karvello::Ui
