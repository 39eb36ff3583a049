// The favourites' state, their commands, the navigation hooks and the filter.
#include "FavoritesPageViewModel.h"

#include "library/culture/CultureHelper.h"

#include <QPointer>

namespace Karvello::Ui {

namespace {
// These names are what the markup binds to, so a renamed one breaks the rows that use it without a
// compile error.
QHash<int, QByteArray> favoriteRoles()
{
    return {{FavoritesPageViewModel::DisplayNameRole, QByteArrayLiteral("displayName")},
            {FavoritesPageViewModel::FamilyNameRole, QByteArrayLiteral("familyName")},
            {FavoritesPageViewModel::LogoRole, QByteArrayLiteral("logo")},
            {FavoritesPageViewModel::IsFavoriteRole, QByteArrayLiteral("isFavorite")},
            {FavoritesPageViewModel::NotInstalledRole, QByteArrayLiteral("notInstalled")},
            {FavoritesPageViewModel::SubtitleRole, QByteArrayLiteral("subtitle")},
            {FavoritesPageViewModel::RecordRole, QByteArrayLiteral("record")}};
}

// Answers one role of one row. The record is dereferenced unchecked, so the lists must hold no
// null favourites.
QVariant favoriteData(const FavoritesPageViewModel::Record& record, int role)
{
    const Favorite& favorite = *record;
    // Not known yet counts as installed here: the mark says only what the check found.
    const bool notInstalled = favorite.IsInstalled() == false;
    switch (role) {
    case FavoritesPageViewModel::DisplayNameRole:
        return favorite.DisplayName();
    case FavoritesPageViewModel::FamilyNameRole:
        return favorite.FamilyName();
    case FavoritesPageViewModel::LogoRole:
        return favorite.Logo();
    case FavoritesPageViewModel::IsFavoriteRole:
        return true;
    case FavoritesPageViewModel::NotInstalledRole:
        return notInstalled;
    case FavoritesPageViewModel::SubtitleRole:
        return notInstalled ? OrvHelper::CultureHelper::getLocalizedString(QStringLiteral("FavoritesPage_NotInstalled"),
                                                                           QStringLiteral("Not installed"))
                            : QString();
    case FavoritesPageViewModel::RecordRole:
        // The variant carries the shared pointer, so a row's record stays alive in the markup even
        // after a refresh has replaced the list.
        return QVariant::fromValue(record);
    default:
        return {};
    }
}

} // namespace

// The base is constructed before m_lists, so its constructor may keep a reference to the lists but
// must not read them yet.
FavoritesPageViewModel::FavoritesPageViewModel(QObject* parent)
    : GroupedListViewModel(m_lists, parent),
      m_lists(favoriteRoles(), favoriteData, this)
{
    // isWorking is computed from its own flag, the filtering and the refreshing, so changes of the
    // latter two are passed on. The signal can fire with the value unchanged, as when a refresh
    // ends while a filter still runs.
    connect(this, &GroupedListViewModel::IsFilteringAppsChanged, this, &FavoritesPageViewModel::IsWorkingChanged);
    connect(this, &FavoritesPageViewModel::IsRefreshingChanged, this, &FavoritesPageViewModel::IsWorkingChanged);
}

// Sets only the page's own share: after setIsWorking(false), IsWorking still reads true while a
// refresh or filter runs.
void FavoritesPageViewModel::setIsWorking(bool value)
{
    update(m_isWorking, value, &FavoritesPageViewModel::IsWorkingChanged);
}

// Counts holders instead of setting a bool, so overlapping work cannot clear the flag early. Two
// holders take the count 0, 1, 2, 1, 0, and the signal goes out only at the first step and the
// last.
kit::ScopedFlag FavoritesPageViewModel::holdRefreshing()
{
    const QPointer<FavoritesPageViewModel> self(this);
    return kit::ScopedFlag([self](bool on) {
        if (!self)
            return;
        const bool was = self->IsRefreshing();
        self->m_refreshHolds += on ? 1 : -1;
        if (was != self->IsRefreshing())
            emit self->IsRefreshingChanged();
    });
}

kit::DelegateCommand* FavoritesPageViewModel::RefreshCommand()
{
    // Commands are created on first use and parented to the view model, which deletes them with
    // itself.
    if (!m_refreshCommand)
        m_refreshCommand = new kit::DelegateCommand(
            kit::starting([this] { return RefreshList(); }), [this] { return !IsRefreshing(); }, this);
    return m_refreshCommand;
}

kit::DelegateCommand* FavoritesPageViewModel::ExportCommand()
{
    // Has no condition of its own; a second press is turned away inside Export.
    if (!m_exportCommand)
        m_exportCommand = new kit::DelegateCommand(kit::starting([this] { return Export(); }), this);
    return m_exportCommand;
}

kit::DelegateCommand* FavoritesPageViewModel::ImportCommand()
{
    // Depends on the import flag alone, so a running refresh does not disable it.
    if (!m_importCommand)
        m_importCommand = new kit::DelegateCommand(
            kit::starting([this] { return Import(); }), [this] { return !m_isImporting; }, this);
    return m_importCommand;
}

kit::DelegateCommand* FavoritesPageViewModel::ToggleShowNotInstalledOnlyCommand()
{
    if (!m_toggleShowNotInstalledOnlyCommand)
        m_toggleShowNotInstalledOnlyCommand =
            new kit::DelegateCommand(kit::starting([this] { return ToggleShowNotInstalledOnly(true); }), this);
    return m_toggleShowNotInstalledOnlyCommand;
}

kit::DelegateCommand* FavoritesPageViewModel::ChangeShowNotInstalledOnlyCommand()
{
    // The value comes from the markup as a variant; an invalid one converts to false, which
    // selects the full list.
    if (!m_changeShowNotInstalledOnlyCommand)
        m_changeShowNotInstalledOnlyCommand = new kit::DelegateCommand(
            [this](const QVariant& value) { kit::startCommand(ChangeShowNotInstalledOnly(value.toBool(), true)); },
            [](const QVariant&) { return true; }, this);
    return m_changeShowNotInstalledOnlyCommand;
}

kit::DelegateCommand* FavoritesPageViewModel::GoToStoreCommand()
{
    if (!m_goToStoreCommand)
        m_goToStoreCommand = new kit::DelegateCommand(
            [](const QVariant& parameter) {
                // A parameter that is not a record converts to null and is ignored. GoToStore is
                // static, so the lambda needs no capture of the view model.
                if (Record fav = parameter.value<Record>())
                    kit::startCommand(GoToStore(std::move(fav)));
            },
            [](const QVariant&) { return true; }, this);
    return m_goToStoreCommand;
}

QCoro::Task<> FavoritesPageViewModel::OnNavigatedToAsync(QVariant, kit::NavigationMode mode, QVariantHash)
{
    // Going back keeps the list as it was left; any other way to the page reads it anew.
    if (mode != kit::Navigation::Back)
        RefreshCommand()->Execute();
    co_return;
}

QCoro::Task<> FavoritesPageViewModel::OnNavigatingFromAsync(std::shared_ptr<kit::NavigatingEventArgs> args)
{
    if (args->NavigationMode == kit::Navigation::Back)
        keepPageOnBack(*args);
    co_return;
}

QCoro::Task<> FavoritesPageViewModel::ToggleShowNotInstalledOnly(bool refresh)
{
    return ChangeShowNotInstalledOnly(!m_showNotInstalledOnly, refresh);
}

QCoro::Task<> FavoritesPageViewModel::ChangeShowNotInstalledOnly(bool __ShowNotInstalledOnly, bool refresh)
{
    // RefreshList would return at once while the flag is held, leaving the view's switch changed
    // but the old rows shown. The change is therefore dropped as a whole.
    if (IsRefreshing() || IsFilteringApps())
        co_return;
    // Set before the refresh, which reads this member to choose the rows. Without a refresh, the
    // list keeps its old rows until the next one.
    update(m_showNotInstalledOnly, __ShowNotInstalledOnly, &FavoritesPageViewModel::ShowNotInstalledOnlyChanged);
    if (!refresh)
        co_return;
    const QPointer<FavoritesPageViewModel> self(this);
    co_await RefreshList();
    // Applies the filter text again, so the filtered rows come from the list just loaded.
    if (self && self->IsAppsFiltered())
        self->FilterApps(self->AppsFilterText());
}

void FavoritesPageViewModel::openFavorite(const QVariant& record)
{
    kit::startCommand(NavigateToAppInfoPage(record.value<Record>()));
}

} // namespace Karvello::Ui
