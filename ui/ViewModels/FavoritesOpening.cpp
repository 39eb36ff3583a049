// The way from a favourite to its application's page, or to its store page when it is not installed.
#include "FavoritesPageViewModel.h"

#include "ui/ViewModels/AppInfoPageModel.h"

#include "library/culture/CultureHelper.h"
#include "library/ui/NotTaken.h"
#include "library/ui/UIDialogs.h"

namespace Karvello::Ui {

using OrvHelper::CultureHelper::L;

QCoro::Task<> FavoritesPageViewModel::NavigateToAppInfoPage(Record fav)
{
    if (!fav)
        co_return;
    if (co_await Favorite::RefreshIsInstalledAsync(fav)) {
        co_await AppInfoPageModel::NavigateToAppInfoPage(fav->FamilyName());
        co_return;
    }
    if (co_await OrvHelper::UI::ShowMessageYesNo(QStringLiteral("App is not installed\n\r\n\rGo to store?"),
                                                 QStringLiteral("App is not installed"), L(QStringLiteral("Yes")),
                                                 L(QStringLiteral("No"))))
        co_await GoToStore(std::move(fav));
}

QCoro::Task<> FavoritesPageViewModel::GoToStore(Record fav)
{
    if (!fav)
        co_return;
    // The desktop has no store: the user learns that nothing opened.
    co_await OrvHelper::UI::TellWhenNotTaken(
        co_await fav->GoToStore(),
        OrvHelper::CultureHelper::GetLocalizedString(QStringLiteral("FavoritesPage_NoStore"),
                                                     QStringLiteral("No program could open the store page of {0}."),
                                                     {fav->DisplayName()}),
        fav->DisplayName());
}

} // namespace Karvello::Ui
