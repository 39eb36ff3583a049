#include "MainPageViewModel.h"

#include "ui/Views/Shell.h"
#include "ui/kit/HamburgerMenu.h"
#include "ui/kit/NavigationService.h"

namespace Karvello::Ui {

namespace {
const QString appsListPage = QStringLiteral("AppsListPage");
const QString settingsPage = QStringLiteral("SettingsPage");
} // namespace

void MainPageViewModel::GotoAppsList()
{
    NavigationService()->Navigate(appsListPage);
}

void MainPageViewModel::GotoSettings()
{
    NavigationService()->Navigate(settingsPage, 0);
}

void MainPageViewModel::GotoAbout()
{
    NavigationService()->Navigate(settingsPage, 1);
}

QCoro::Task<> MainPageViewModel::OnNavigatedToAsync(QVariant, kit::NavigationMode, QVariantHash)
{
    kit::HamburgerMenu* menu = Shell::HamburgerMenu();
    if (menu && menu->IsFullScreen())
        menu->setIsFullScreen(false);
    co_return;
}

} // namespace Karvello::Ui
