// The application list's state, its commands, its navigation hooks and its filter.
#include "AppsListPageModel.h"

#include "AppInfoPageModel.h"

#include "ui/kit/Commands.h"

namespace Karvello::Ui {

namespace {
QHash<int, QByteArray> appRoles()
{
    return {{AppsListPageModel::DisplayNameRole, QByteArrayLiteral("displayName")},
            {AppsListPageModel::FamilyNameRole, QByteArrayLiteral("familyName")},
            {AppsListPageModel::LogoRole, QByteArrayLiteral("logo")},
            {AppsListPageModel::IsFavoriteRole, QByteArrayLiteral("isFavorite")},
            {AppsListPageModel::RecordRole, QByteArrayLiteral("record")}};
}

// Dereferences the record without a test, so the lists may hold no null records; addReported keeps
// to this by refusing them.
QVariant appData(const AppsListPageModel::Record& record, int role)
{
    const AppInfoCached& app = *record;
    switch (role) {
    case AppsListPageModel::DisplayNameRole:
        return app.DisplayName();
    case AppsListPageModel::FamilyNameRole:
        return app.FamilyName();
    case AppsListPageModel::LogoRole:
        return app.Logo();
    case AppsListPageModel::IsFavoriteRole:
        // A favourite flag that is not known is shown as not set.
        return app.IsFavorite().value_or(false);
    case AppsListPageModel::RecordRole:
        return QVariant::fromValue(record);
    default:
        // An unknown role gives an invalid QVariant, the usual answer of a Qt model for a role it
        // does not serve.
        return {};
    }
}

} // namespace

// The base is initialised before the member, so it receives m_lists while that is not yet
// constructed and must not use it in its own constructor.
AppsListPageModel::AppsListPageModel(QObject* parent)
    : GroupedListViewModel(m_lists, parent),
      m_lists(appRoles(), appData, this)
{}

// Only asks the runs to stop. Their coroutines may resume later, and they find out through their
// QPointer that the model is gone.
AppsListPageModel::~AppsListPageModel()
{
    cancelRuns();
}

// Created on first use, like the other commands, and owned by the model as its parent. The true
// makes the reload go on to a refresh against the installed packages.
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

// Stops a reload as well as a refresh, since the one may be about to start the other.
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

// An empty text is what takes the filter away.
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
            // A parameter of another type yields a null record, and the command then does nothing.
            const Record app = parameter.value<Record>();
            if (!app)
                return;
            // The toggle is wrapped in a coroutine so that an exception from it ends up in the
            // task given to startCommand. The record is a parameter and so is held by the frame.
            kit::startCommand([](Record record) -> QCoro::Task<> {
                record->ToggleIsFavorite();
                co_return;
            }(app));
        };
        m_isFavoriteCommand = new kit::DelegateCommand(toggle, [](const QVariant&) { return true; }, this);
    }
    return m_isFavoriteCommand;
}

// Chooses between keeping the list, refreshing it and reloading it. Going back or forward to a
// list that is present, with no cancelled refresh and no reload asked for, leaves it as it is,
// filter included.
QCoro::Task<> AppsListPageModel::OnNavigatedToAsync(QVariant, kit::NavigationMode mode, QVariantHash)
{
    // A list without applications counts as not present, so it is loaded again.
    const bool present = AppsCount() != 0 && hasList();
    if ((mode == kit::Navigation::Back || mode == kit::Navigation::Forward) && !RefreshCacheCanceld &&
        !ReloadItemsFromCashe && present)
        co_return;
    if (mode == kit::Navigation::New || mode == kit::Navigation::Forward)
        FilterApps(QString());
    cancelRuns();
    setIsRefreshingCache(true);
    if (!ReloadItemsFromCashe && present) {
        // RefreshCache returns at once while this flag is set, so it has to be cleared before the
        // command runs.
        setIsRefreshingCache(false);
        RefreshCacheCommand()->Execute();
    } else {
        // Cleared for the same reason: ReloadItems refuses to start while it is set. A cancelled
        // reload may still be ending, but it leaves the flags alone once it sees that the current
        // source is no longer its own.
        setIsLoadingItems(false);
        ReloadItemsCommand()->Execute();
    }
}

QCoro::Task<> AppsListPageModel::OnNavigatingFromAsync(std::shared_ptr<kit::NavigatingEventArgs> args)
{
    // When keepPageOnBack returns true the runs are left going, as the page stays.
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

// The source is null until the first run has started. A stop is only a request: the run ends when
// it next looks at its token.
void AppsListPageModel::cancel(const Source& source)
{
    if (source)
        source->request_stop();
}

QCoro::Task<> AppsListPageModel::NavigateToAppInfoPage(Record app)
{
    if (!app)
        co_return;
    co_await AppInfoPageModel::NavigateToAppInfoPage(std::move(app));
}

// A value that holds no record becomes a null one, which NavigateToAppInfoPage ignores.
void AppsListPageModel::openApp(const QVariant& record)
{
    kit::startCommand(NavigateToAppInfoPage(record.value<Record>()));
}

} // namespace Karvello::Ui
