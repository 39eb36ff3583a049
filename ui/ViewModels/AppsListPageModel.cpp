// The application list's state, its commands, its navigation hooks and its filter.
#include "AppsListPageModel.h"

#include "AppInfoPageModel.h"
#include "CollectionSync.h"
#include "GroupedListRules.h"

#include "ui/Converters/LogoSource.h"
#include "ui/kit/Commands.h"

#include "library/collections/CollectionHelper.h"

namespace Karvello::Ui {

namespace {
QHash<int, QByteArray> appRoles()
{
    return {{AppsListPageModel::DisplayNameRole, QByteArrayLiteral("displayName")},
            {AppsListPageModel::FamilyNameRole, QByteArrayLiteral("familyName")},
            {AppsListPageModel::LogoSourceRole, QByteArrayLiteral("logoSource")},
            {AppsListPageModel::IsFavoriteRole, QByteArrayLiteral("isFavorite")},
            {AppsListPageModel::RecordRole, QByteArrayLiteral("record")}};
}

QVariant appData(const AppsListPageModel::Record& record, int role)
{
    const AppInfoCached& app = *record;
    switch (role) {
    case AppsListPageModel::DisplayNameRole:
        return app.DisplayName();
    case AppsListPageModel::FamilyNameRole:
        return app.FamilyName();
    case AppsListPageModel::LogoSourceRole:
        return LogoSource(app.Logo());
    case AppsListPageModel::IsFavoriteRole:
        return app.IsFavorite().value_or(false);
    case AppsListPageModel::RecordRole:
        return QVariant::fromValue(record);
    default:
        return {};
    }
}

} // namespace

AppsListPageModel::AppsListPageModel(QObject* parent) : GroupedListViewModel(parent)
{
    m_appsModel = new GroupedItemsModel<AppInfoCached>(appRoles(), appData, this);
    m_filteredModel = new GroupedItemsModel<AppInfoCached>(appRoles(), appData, this);
    m_filteredModel->setItems(m_appsFiltered);
    setModels(m_appsModel, m_filteredModel);
}

AppsListPageModel::~AppsListPageModel()
{
    cancelRuns();
}

kit::DelegateCommand* AppsListPageModel::ReloadItemsCommand()
{
    if (!m_reloadItemsCommand)
        m_reloadItemsCommand = new kit::DelegateCommand(kit::starting([this] { return ReloadItems(true); }), this);
    return m_reloadItemsCommand;
}

kit::DelegateCommand* AppsListPageModel::RefreshCacheCommand()
{
    if (!m_refreshCacheCommand)
        m_refreshCacheCommand = new kit::DelegateCommand(kit::starting([this] { return RefreshCache(); }), this);
    return m_refreshCacheCommand;
}

kit::DelegateCommand* AppsListPageModel::CancelRefreshCacheCommand()
{
    if (!m_cancelRefreshCacheCommand)
        m_cancelRefreshCacheCommand = new kit::DelegateCommand([this] { cancelRuns(); }, this);
    return m_cancelRefreshCacheCommand;
}

kit::DelegateCommand* AppsListPageModel::ConvertFromZelvrantCommand()
{
    if (!m_convertFromZelvrantCommand)
        m_convertFromZelvrantCommand =
            new kit::DelegateCommand(kit::starting([this] { return ConvertFromZelvrant(); }), this);
    return m_convertFromZelvrantCommand;
}

kit::DelegateCommand* AppsListPageModel::FilterAppsCommand()
{
    if (!m_filterAppsCommand)
        m_filterAppsCommand = new kit::DelegateCommand([this](const QVariant& text) { FilterApps(text.toString()); },
                                                       [](const QVariant&) { return true; }, this);
    return m_filterAppsCommand;
}

kit::DelegateCommand* AppsListPageModel::ClearAppsFilterCommand()
{
    if (!m_clearAppsFilterCommand)
        m_clearAppsFilterCommand = new kit::DelegateCommand([this] { FilterApps(QString()); }, this);
    return m_clearAppsFilterCommand;
}

kit::DelegateCommand* AppsListPageModel::IsFavoriteCommand()
{
    if (!m_isFavoriteCommand) {
        // The favourites database is written before the command returns; an error is shown.
        const auto toggle = [](const QVariant& parameter) {
            const Record app = parameter.value<Record>();
            if (!app)
                return;
            kit::startCommand([](Record record) -> QCoro::Task<> {
                record->ToggleIsFavorite();
                co_return;
            }(app));
        };
        m_isFavoriteCommand = new kit::DelegateCommand(toggle, [](const QVariant&) { return true; }, this);
    }
    return m_isFavoriteCommand;
}

AppsListPageModel::Record AppsListPageModel::appAt(int row) const
{
    return m_appsModel->itemAt(row);
}

AppsListPageModel::Record AppsListPageModel::filteredAppAt(int row) const
{
    return m_filteredModel->itemAt(row);
}

QCoro::Task<> AppsListPageModel::OnNavigatedToAsync(QVariant, kit::NavigationMode mode, QVariantHash)
{
    const bool present = AppsCount() != 0 && m_apps;
    if ((mode == kit::Navigation::Back || mode == kit::Navigation::Forward) && !RefreshCacheCanceld &&
        !ReloadItemsFromCashe && present)
        co_return;
    if (mode == kit::Navigation::New || mode == kit::Navigation::Forward)
        FilterApps(QString());
    cancelRuns();
    setIsRefreshingCache(true);
    if (!ReloadItemsFromCashe && present) {
        setIsRefreshingCache(false);
        RefreshCacheCommand()->Execute();
    } else {
        setIsLoadingItems(false);
        ReloadItemsCommand()->Execute();
    }
}

QCoro::Task<> AppsListPageModel::OnNavigatingFromAsync(std::shared_ptr<kit::NavigatingEventArgs> args)
{
    if (args->NavigationMode == kit::Navigation::Back && keepPageOnBack(*args))
        co_return;
    // Cancelled here, a refresh runs again when the page is next shown.
    cancel(RefreshCache_CancellationSource);
    cancel(ReloadItems_CancellationSource);
}

void AppsListPageModel::cancelRuns()
{
    cancel(RefreshCache_CancellationSource);
    cancel(ReloadItems_CancellationSource);
}

void AppsListPageModel::cancel(const Source& source)
{
    if (source)
        source->request_stop();
}

void AppsListPageModel::setApps(std::shared_ptr<Groups> groups)
{
    const bool had = hasList();
    m_apps = std::move(groups);
    m_appsModel->setGroups(m_apps);
    if (had != hasList())
        emit hasListChanged();
}

void AppsListPageModel::filterInto(const QString& text)
{
    std::vector<Record> matches;
    for (const Record& app : OrvHelper::CollectionHelper::WhereItemsInGroups(
             *m_apps, [&text](const Record& app) { return GroupedListRules::matchesFilter(app->DisplayName(), text); }))
        matches.push_back(app);
    syncItems(*m_appsFiltered, matches);
    m_hasFiltered = true;
}

QCoro::Task<> AppsListPageModel::NavigateToAppInfoPage(Record app)
{
    if (!app)
        co_return;
    co_await AppInfoPageModel::NavigateToAppInfoPage(std::move(app));
}

void AppsListPageModel::openApp(const QVariant& record)
{
    kit::startCommand(NavigateToAppInfoPage(record.value<Record>()));
}

void AppsListPageModel::changeFavoritesOfRows(const QList<int>& rows, bool isFavorite)
{
    std::vector<Record> records;
    for (const int row : rows) {
        if (Record app = appAt(row))
            records.push_back(std::move(app));
    }
    if (records.empty())
        return;
    kit::startCommand(ChangeFavorites(std::move(records), isFavorite));
}

} // namespace Karvello::Ui
