#pragma once

#include "GroupedItemsModel.h"
#include "GroupedListViewModel.h"

#include "ui/Behaviors/ListViewSelection.h"

#include "ui/kit/DelegateCommand.h"

#include "engine/AppInfoCached.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <atomic>
#include <memory>
#include <stop_token>
#include <vector>

namespace Karvello::Ui {

// The view model of the application list: the records of the cache database grouped by the first
// character of their display names, reloaded from the database or refreshed against the installed
// packages each time the page is shown, the filter, the favourite flags of one row or of the
// selection, the backup of the selection into a collection, the way to an application's page and the
// conversion of a Zelvrant backup set.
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
    // The favourite buttons of the selection are at work.
    Q_PROPERTY(bool isChangingFavorites READ IsChangingFavorites NOTIFY IsChangingFavoritesChanged)
    // A backup of the selection is being prepared, up to its name dialog.
    Q_PROPERTY(bool isPreparingBackup READ IsPreparingBackup NOTIFY IsPreparingBackupChanged)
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
    using Groups = GroupedItemsModel<AppInfoCached>::Groups;
    using Items = GroupedItemsModel<AppInfoCached>::Items;

    // The rows' roles besides "groupKey".
    enum Role {
        DisplayNameRole = GroupedListModel::FirstItemRole,
        FamilyNameRole,
        LogoSourceRole,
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
    const std::shared_ptr<Groups>& Apps() const { return m_apps; }
    const Items& AppsFiltered() const { return *m_appsFiltered; }
    bool hasList() const override { return m_apps != nullptr; }

    bool IsLoadingItems() const { return m_isLoadingItems; }
    bool IsRefreshingCache() const { return m_isRefreshingCache; }
    bool IsChangingFavorites() const { return m_isChangingFavorites; }
    bool IsPreparingBackup() const { return m_isPreparingBackup; }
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
    // Sets the favourite flag of the records in both databases behind the busy overlay, then on the
    // records themselves.
    QCoro::Task<> ChangeFavorites(std::vector<Record> records, bool isFavorite);
    // Backs the records up into a backup collection; a running reload or refresh is cancelled first.
    // Ends once the name dialog is shown.
    QCoro::Task<> BackupApps(std::vector<Record> apps);

    // The record of a row of the grouped list, of the filtered list; null for none.
    Record appAt(int row) const;
    Record filteredAppAt(int row) const;

    // For the markup: a row's record opens its page; the selected rows of the grouped list become
    // favourites or stop being ones.
    Q_INVOKABLE void openApp(const QVariant& record);
    Q_INVOKABLE void changeFavoritesOfRows(const QList<int>& rows, bool isFavorite);
    // The selected rows of the grouped list into a backup collection.
    Q_INVOKABLE void backupSelected(Karvello::Ui::ListViewSelection* selection);

signals:
    void IsLoadingItemsChanged();
    void IsRefreshingCacheChanged();
    void IsSelectAllPropertyChanged();
    void SelectedAppInfoCachedChanged();
    void IsChangingFavoritesChanged();
    void IsPreparingBackupChanged();

protected:
    void filterInto(const QString& text) override;
    int filteredCount() const override { return m_hasFiltered ? int(m_appsFiltered->size()) : 0; }

private:
    using Source = std::shared_ptr<std::stop_source>;

    void setIsLoadingItems(bool value) { update(m_isLoadingItems, value, &AppsListPageModel::IsLoadingItemsChanged); }
    void setIsRefreshingCache(bool value)
    {
        update(m_isRefreshingCache, value, &AppsListPageModel::IsRefreshingCacheChanged);
    }
    void setIsChangingFavorites(bool value)
    {
        update(m_isChangingFavorites, value, &AppsListPageModel::IsChangingFavoritesChanged);
    }
    void setIsPreparingBackup(bool value)
    {
        update(m_isPreparingBackup, value, &AppsListPageModel::IsPreparingBackupChanged);
    }
    void setApps(std::shared_ptr<Groups> groups);
    void cancelRuns();
    static void cancel(const Source& source);
    // The cache's reports of one row, edited into the shown groups.
    void removeReported(const Record& record);
    void addReported(const Record& record);

    std::shared_ptr<Groups> m_apps;
    std::shared_ptr<Items> m_appsFiltered = std::make_shared<Items>();
    bool m_hasFiltered = false;
    GroupedItemsModel<AppInfoCached>* m_appsModel = nullptr;
    GroupedItemsModel<AppInfoCached>* m_filteredModel = nullptr;
    bool m_isLoadingItems = false;
    bool m_isRefreshingCache = false;
    bool m_isChangingFavorites = false;
    bool m_isPreparingBackup = false;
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
