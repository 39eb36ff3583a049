#pragma once

#include "GroupedListViewModel.h"
#include "RecordLists.h"

#include "ui/kit/Commands.h"
#include "ui/kit/DelegateCommand.h"

#include "engine/favorites/Favorite.h"

#include <QCoro/QCoroTask>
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
// to an installed favourite's page or to a missing one's store page; what the shared commands of a
// selection do with favourites. A refresh, an export and an import each hold IsRefreshing while they run: it reads
// false only when none does. Interface thread only.
class FavoritesPageViewModel : public Karvello::Ui::GroupedListViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool showNoFavorites READ ShowNoFavorites NOTIFY ShowNoFavoritesChanged)
    Q_PROPERTY(bool isRefreshing READ IsRefreshing NOTIFY IsRefreshingChanged)
    Q_PROPERTY(bool isExporting READ IsExporting NOTIFY IsExportingChanged)
    Q_PROPERTY(bool isImporting READ IsImporting NOTIFY IsImportingChanged)
    Q_PROPERTY(bool isWorking READ IsWorking WRITE setIsWorking NOTIFY IsWorkingChanged)
    Q_PROPERTY(bool showNotInstalledOnly READ ShowNotInstalledOnly NOTIFY ShowNotInstalledOnlyChanged)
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
    using Lists = RecordLists<Favorite>;
    using Groups = Lists::Groups;
    using Items = Lists::Items;

    // The rows' roles besides "groupKey". "isFavorite" is always true; "notInstalled" is set once the
    // installed check has found no package.
    enum Role {
        DisplayNameRole = GroupedListModel::FirstItemRole,
        FamilyNameRole,
        LogoRole,
        IsFavoriteRole,
        NotInstalledRole,
        SubtitleRole,
        RecordRole
    };

    explicit FavoritesPageViewModel(QObject* parent = nullptr);

    // The grouped list, null until the first refresh; the favourites matching the filter.
    const std::shared_ptr<Groups>& Favorites() const { return m_lists.groups(); }
    const Items& AppsFiltered() const { return m_lists.filtered(); }

    bool ShowNoFavorites() const { return m_showNoFavorites; }
    bool IsRefreshing() const { return m_refreshHolds > 0; }
    bool IsExporting() const { return m_isExporting; }
    bool IsImporting() const { return m_isImporting; }
    bool IsWorking() const { return m_isWorking || IsFilteringApps() || IsRefreshing(); }
    void setIsWorking(bool value);
    bool ShowNotInstalledOnly() const { return m_showNotInstalledOnly; }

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
    // Marks or unmarks the favourites in both databases; those unmarked leave the list at once.
    QCoro::Task<> ChangeFavorites(std::vector<Record> favorites, bool isFavorite);

    Record favoriteAt(int row) const { return m_lists.at(row); }
    Record filteredFavoriteAt(int row) const { return m_lists.filteredAt(row); }

    // For the markup: a row's record opens.
    Q_INVOKABLE void openFavorite(const QVariant& record);
    // Backs the installed ones up into a backup collection, unless a refresh runs; the toast names how
    // many were left out.
    QCoro::Task<> BackupApps(std::vector<Record> favs);

signals:
    void ShowNoFavoritesChanged();
    void IsRefreshingChanged();
    void IsExportingChanged();
    void IsImportingChanged();
    void IsWorkingChanged();
    void ShowNotInstalledOnlyChanged();

protected:
    QCoro::Task<> changeFavorites(Rows rows, bool isFavorite) override;
    QCoro::Task<> backup(Rows rows) override;
    // Some selected favourite is installed, and no refresh runs.
    bool canBackup(const Rows& rows) const override;

private:
    // Holds IsRefreshing until released or destroyed; a view model gone by then is left alone.
    kit::ScopedFlag holdRefreshing();
    void setIsExporting(bool value) { update(m_isExporting, value, &FavoritesPageViewModel::IsExportingChanged); }
    void setIsImporting(bool value) { update(m_isImporting, value, &FavoritesPageViewModel::IsImportingChanged); }

    Lists m_lists;
    bool m_showNoFavorites = false;
    int m_refreshHolds = 0;
    bool m_isExporting = false;
    bool m_isImporting = false;
    bool m_isWorking = false;
    bool m_showNotInstalledOnly = false;

    kit::DelegateCommand* m_refreshCommand = nullptr;
    kit::DelegateCommand* m_exportCommand = nullptr;
    kit::DelegateCommand* m_importCommand = nullptr;
    kit::DelegateCommand* m_toggleShowNotInstalledOnlyCommand = nullptr;
    kit::DelegateCommand* m_changeShowNotInstalledOnlyCommand = nullptr;
    kit::DelegateCommand* m_goToStoreCommand = nullptr;
};

} // namespace Karvello::Ui
