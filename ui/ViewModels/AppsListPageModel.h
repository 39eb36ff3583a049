#pragma once

#include "GroupedListViewModel.h"
#include "RecordLists.h"

#include "ui/kit/DelegateCommand.h"

#include "engine/AppInfoCached.h"

#include <QCoro/QCoroTask>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <atomic>
#include <memory>
#include <stop_token>
#include <vector>

namespace Karvello::Ui {

// The view model of the application list: the records of the cache database grouped by the first
// character of their display names, reloaded from the database or refreshed against the installed
// packages each time the page is shown, the favourite flag of one row, what the shared commands of a
// selection do with applications, the way to an application's page and the conversion of a Zelvrant
// backup set.
// A run of a reload or a refresh changes the shared flags only while it is the current run.
// Interface thread only, but for the static flags.
class AppsListPageModel : public Karvello::Ui::GroupedListViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isLoadingItems READ IsLoadingItems NOTIFY IsLoadingItemsChanged)
    Q_PROPERTY(bool isRefreshingCache READ IsRefreshingCache NOTIFY IsRefreshingCacheChanged)
    Q_PROPERTY(bool isSelectAllProperty MEMBER IsSelectAllProperty NOTIFY IsSelectAllPropertyChanged)
    // A record that the markup may set; NavigateToAppInfoPage() without an argument opens it.
    Q_PROPERTY(QVariant selectedAppInfoCached READ selectedAppInfoCached WRITE setSelectedAppInfoCached NOTIFY
                   SelectedAppInfoCachedChanged)
    Q_PROPERTY(kit::DelegateCommand* reloadItemsCommand READ ReloadItemsCommand CONSTANT)
    Q_PROPERTY(kit::DelegateCommand* refreshCacheCommand READ RefreshCacheCommand CONSTANT)
    Q_PROPERTY(kit::DelegateCommand* cancelRefreshCacheCommand READ CancelRefreshCacheCommand CONSTANT)
    Q_PROPERTY(kit::DelegateCommand* convertFromZelvrantCommand READ ConvertFromZelvrantCommand CONSTANT)
    // Parameter: the filter text.
    Q_PROPERTY(kit::DelegateCommand* filterAppsCommand READ FilterAppsCommand CONSTANT)
    Q_PROPERTY(kit::DelegateCommand* clearAppsFilterCommand READ ClearAppsFilterCommand CONSTANT)
    // Parameter: a row's "record".
    Q_PROPERTY(kit::DelegateCommand* isFavoriteCommand READ IsFavoriteCommand CONSTANT)
public:
    using Record = std::shared_ptr<AppInfoCached>;
    using Lists = RecordLists<AppInfoCached>;
    using Groups = Lists::Groups;
    using Items = Lists::Items;

    // The rows' roles besides "groupKey".
    enum Role {
        DisplayNameRole = GroupedListModel::FirstItemRole,
        FamilyNameRole,
        LogoRole,
        IsFavoriteRole,
        RecordRole
    };

    // The cache database changed behind the list: the next showing reloads it. Set from any thread.
    static inline std::atomic<bool> ReloadItemsFromCashe{false};
    // The last refresh this page started was cancelled: the next showing refreshes again.
    static inline bool RefreshCacheCanceld = false;

    explicit AppsListPageModel(QObject* parent = nullptr);
    ~AppsListPageModel() override;

    // The grouped list, null until the first reload; the records matching the filter.
    const std::shared_ptr<Groups>& Apps() const { return m_lists.groups(); }
    const Items& AppsFiltered() const { return m_lists.filtered(); }

    bool IsLoadingItems() const { return m_isLoadingItems; }
    bool IsRefreshingCache() const { return m_isRefreshingCache; }
    bool IsSelectAllProperty = false;
    Record SelectedAppInfoCached;
    QVariant selectedAppInfoCached() const { return QVariant::fromValue(SelectedAppInfoCached); }
    void setSelectedAppInfoCached(const QVariant& record)
    {
        SelectedAppInfoCached = record.value<Record>();
        emit SelectedAppInfoCachedChanged();
    }

    kit::DelegateCommand* ReloadItemsCommand();
    kit::DelegateCommand* RefreshCacheCommand();
    kit::DelegateCommand* CancelRefreshCacheCommand();
    kit::DelegateCommand* ConvertFromZelvrantCommand();
    kit::DelegateCommand* FilterAppsCommand();
    kit::DelegateCommand* ClearAppsFilterCommand();
    kit::DelegateCommand* IsFavoriteCommand();

    QCoro::Task<> OnNavigatedToAsync(QVariant parameter, kit::NavigationMode mode, QVariantHash state) override;
    QCoro::Task<> OnNavigatingFromAsync(std::shared_ptr<kit::NavigatingEventArgs> args) override;

    QCoro::Task<> ReloadItems(bool _refreshCache);
    QCoro::Task<> RefreshCache();
    QCoro::Task<> NavigateToAppInfoPage(Record app);
    QCoro::Task<> NavigateToAppInfoPage() { return NavigateToAppInfoPage(SelectedAppInfoCached); }
    QCoro::Task<> ConvertFromZelvrant();
    // Sets the favourite flag of the records in both databases, then on the records themselves.
    QCoro::Task<> ChangeFavorites(std::vector<Record> records, bool isFavorite);
    // Backs the records up into a backup collection; a running reload or refresh is cancelled first.
    // Ends once the name dialog is shown.
    QCoro::Task<> BackupApps(std::vector<Record> apps);

    // The record of a row of the grouped list, of the filtered list; null for none.
    Record appAt(int row) const { return m_lists.at(row); }
    Record filteredAppAt(int row) const { return m_lists.filteredAt(row); }

    // For the markup: a row's record opens its page.
    Q_INVOKABLE void openApp(const QVariant& record);

signals:
    void IsLoadingItemsChanged();
    void IsRefreshingCacheChanged();
    void IsSelectAllPropertyChanged();
    void SelectedAppInfoCachedChanged();

protected:
    QCoro::Task<> changeFavorites(Rows rows, bool isFavorite) override;
    QCoro::Task<> backup(Rows rows) override;

private:
    using Source = std::shared_ptr<std::stop_source>;

    void setIsLoadingItems(bool value) { update(m_isLoadingItems, value, &AppsListPageModel::IsLoadingItemsChanged); }
    void setIsRefreshingCache(bool value)
    {
        update(m_isRefreshingCache, value, &AppsListPageModel::IsRefreshingCacheChanged);
    }
    void cancelRuns();
    static void cancel(const Source& source);
    // The cache's reports of one row, edited into the shown groups.
    void removeReported(const Record& record);
    void addReported(const Record& record);

    Lists m_lists;
    bool m_isLoadingItems = false;
    bool m_isRefreshingCache = false;
    Source RefreshCache_CancellationSource;
    Source ReloadItems_CancellationSource;

    kit::DelegateCommand* m_reloadItemsCommand = nullptr;
    kit::DelegateCommand* m_refreshCacheCommand = nullptr;
    kit::DelegateCommand* m_cancelRefreshCacheCommand = nullptr;
    kit::DelegateCommand* m_convertFromZelvrantCommand = nullptr;
    kit::DelegateCommand* m_filterAppsCommand = nullptr;
    kit::DelegateCommand* m_clearAppsFilterCommand = nullptr;
    kit::DelegateCommand* m_isFavoriteCommand = nullptr;
};

} // namespace Karvello::Ui
