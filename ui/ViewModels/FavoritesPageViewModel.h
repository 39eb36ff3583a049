#pragma once

#include "GroupedItemsModel.h"
#include "GroupedListViewModel.h"

#include "ui/Behaviors/ListViewSelection.h"

#include "ui/kit/Commands.h"
#include "ui/kit/DelegateCommand.h"

#include "engine/favorites/Favorite.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QMetaType>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <vector>

Q_DECLARE_METATYPE(std::shared_ptr<Karvello::Favorite>)

namespace Karvello::Ui {

// The view model of the favourites: the rows of "Favorites.db" in the backup folder with whether each
// application is installed now, grouped as the application list groups, with its filter and Back
// rule; the view of those not installed only; the export and import of the favourites file; the way
// to an installed favourite's page or to a missing one's store page; the favourite flags of a
// selection. A refresh, an export and an import each hold IsRefreshing while they run: it reads false
// only when none does. Interface thread only.
class FavoritesPageViewModel : public Karvello::Ui::GroupedListViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool showNoFavorites READ ShowNoFavorites NOTIFY ShowNoFavoritesChanged)
    Q_PROPERTY(bool isRefreshing READ IsRefreshing NOTIFY IsRefreshingChanged)
    Q_PROPERTY(bool isExporting READ IsExporting NOTIFY IsExportingChanged)
    Q_PROPERTY(bool isImporting READ IsImporting NOTIFY IsImportingChanged)
    Q_PROPERTY(bool isWorking READ IsWorking WRITE setIsWorking NOTIFY IsWorkingChanged)
    Q_PROPERTY(bool showNotInstalledOnly READ ShowNotInstalledOnly NOTIFY ShowNotInstalledOnlyChanged)
    // The favourite buttons of the selection are at work.
    Q_PROPERTY(bool isChangingFavorites READ IsChangingFavorites NOTIFY IsChangingFavoritesChanged)
    Q_PROPERTY(bool isPreparingBackup READ IsPreparingBackup NOTIFY IsPreparingBackupChanged)
    Q_PROPERTY(kit::DelegateCommand* refreshCommand READ RefreshCommand CONSTANT)
    Q_PROPERTY(kit::DelegateCommand* exportCommand READ ExportCommand CONSTANT)
    Q_PROPERTY(kit::DelegateCommand* importCommand READ ImportCommand CONSTANT)
    Q_PROPERTY(kit::DelegateCommand* toggleShowNotInstalledOnlyCommand READ ToggleShowNotInstalledOnlyCommand CONSTANT)
    // Parameter: the new value.
    Q_PROPERTY(kit::DelegateCommand* changeShowNotInstalledOnlyCommand READ ChangeShowNotInstalledOnlyCommand CONSTANT)
    // Parameter: a row's "record".
    Q_PROPERTY(kit::DelegateCommand* goToStoreCommand READ GoToStoreCommand CONSTANT)
public:
    using Record = FavoritePtr;
    using Groups = GroupedItemsModel<Favorite>::Groups;
    using Items = GroupedItemsModel<Favorite>::Items;

    // The rows' roles besides "groupKey". "isFavorite" is always true; "notInstalled" is set once the
    // installed check has found no package.
    enum Role {
        DisplayNameRole = GroupedListModel::FirstItemRole,
        FamilyNameRole,
        LogoSourceRole,
        IsFavoriteRole,
        NotInstalledRole,
        SubtitleRole,
        RecordRole
    };

    explicit FavoritesPageViewModel(QObject* parent = nullptr);

    // The grouped list, null until the first refresh; the favourites matching the filter.
    const std::shared_ptr<Groups>& Favorites() const { return m_favorites; }
    const Items& AppsFiltered() const { return *m_appsFiltered; }
    bool hasList() const override { return m_favorites != nullptr; }

    bool ShowNoFavorites() const { return m_showNoFavorites; }
    bool IsRefreshing() const { return m_refreshHolds > 0; }
    bool IsExporting() const { return m_isExporting; }
    bool IsImporting() const { return m_isImporting; }
    bool IsWorking() const { return m_isWorking || IsFilteringApps() || IsRefreshing(); }
    void setIsWorking(bool value);
    bool ShowNotInstalledOnly() const { return m_showNotInstalledOnly; }
    bool IsChangingFavorites() const { return m_isChangingFavorites; }
    // From the backup press until the collection's name is asked.
    bool IsPreparingBackup() const { return m_isPreparingBackup; }

    kit::DelegateCommand* RefreshCommand();
    kit::DelegateCommand* ExportCommand();
    kit::DelegateCommand* ImportCommand();
    kit::DelegateCommand* ToggleShowNotInstalledOnlyCommand();
    kit::DelegateCommand* ChangeShowNotInstalledOnlyCommand();
    kit::DelegateCommand* GoToStoreCommand();

    QCoro::Task<> OnNavigatedToAsync(QVariant parameter, kit::NavigationMode mode, QVariantHash state) override;
    QCoro::Task<> OnNavigatingFromAsync(std::shared_ptr<kit::NavigatingEventArgs> args) override;

    QCoro::Task<> RefreshList();
    QCoro::Task<> ToggleShowNotInstalledOnly(bool refresh);
    QCoro::Task<> ChangeShowNotInstalledOnly(bool __ShowNotInstalledOnly, bool refresh);
    QCoro::Task<> Export();
    QCoro::Task<> Import();
    // An installed favourite opens its application's page by family name; for another the user is
    // asked whether to open its store page.
    QCoro::Task<> NavigateToAppInfoPage(Record fav);
    // Opens the store page; tells the user when nothing took the address.
    static QCoro::Task<> GoToStore(Record fav);
    // Marks or unmarks the favourites in both databases behind the busy overlay. The list stays as it
    // is until the next refresh.
    QCoro::Task<> ChangeFavorites(std::vector<Record> favorites, bool isFavorite);

    Record favoriteAt(int row) const;
    Record filteredFavoriteAt(int row) const;

    // For the markup: a row's record opens; the selected rows of the grouped list become favourites
    // or stop being ones.
    Q_INVOKABLE void openFavorite(const QVariant& record);
    Q_INVOKABLE void changeFavoritesOfRows(const QList<int>& rows, bool isFavorite);
    // Backs the installed ones of the selected rows up into a backup collection, unless a refresh runs.
    Q_INVOKABLE void backupSelected(Karvello::Ui::ListViewSelection* selection);
    QCoro::Task<> BackupApps(std::vector<Record> favs);

signals:
    void ShowNoFavoritesChanged();
    void IsRefreshingChanged();
    void IsExportingChanged();
    void IsImportingChanged();
    void IsWorkingChanged();
    void ShowNotInstalledOnlyChanged();
    void IsChangingFavoritesChanged();
    void IsPreparingBackupChanged();

protected:
    void filterInto(const QString& text) override;
    int filteredCount() const override { return m_hasFiltered ? int(m_appsFiltered->size()) : 0; }

private:
    // Holds IsRefreshing until released or destroyed; a view model gone by then is left alone.
    kit::ScopedFlag holdRefreshing();
    void setIsExporting(bool value) { update(m_isExporting, value, &FavoritesPageViewModel::IsExportingChanged); }
    void setIsImporting(bool value) { update(m_isImporting, value, &FavoritesPageViewModel::IsImportingChanged); }
    void setIsChangingFavorites(bool value)
    {
        update(m_isChangingFavorites, value, &FavoritesPageViewModel::IsChangingFavoritesChanged);
    }
    void setIsPreparingBackup(bool value)
    {
        update(m_isPreparingBackup, value, &FavoritesPageViewModel::IsPreparingBackupChanged);
    }
    void setFavorites(std::shared_ptr<Groups> groups);

    std::shared_ptr<Groups> m_favorites;
    std::shared_ptr<Items> m_appsFiltered = std::make_shared<Items>();
    bool m_hasFiltered = false;
    GroupedItemsModel<Favorite>* m_favoritesModel = nullptr;
    GroupedItemsModel<Favorite>* m_filteredModel = nullptr;
    bool m_showNoFavorites = false;
    int m_refreshHolds = 0;
    bool m_isExporting = false;
    bool m_isImporting = false;
    bool m_isWorking = false;
    bool m_showNotInstalledOnly = false;
    bool m_isChangingFavorites = false;

    kit::DelegateCommand* m_refreshCommand = nullptr;
    kit::DelegateCommand* m_exportCommand = nullptr;
    kit::DelegateCommand* m_importCommand = nullptr;
    kit::DelegateCommand* m_toggleShowNotInstalledOnlyCommand = nullptr;
    kit::DelegateCommand* m_changeShowNotInstalledOnlyCommand = nullptr;
    kit::DelegateCommand* m_goToStoreCommand = nullptr;
    bool m_isPreparingBackup = false;
};

} // namespace Karvello::Ui
