#include "SettingsPageViewModel.h"

#include "ui/Views/Shell.h"
#include "ui/kit/HamburgerMenu.h"

namespace Karvello::Ui {

SettingsPageViewModel::SettingsPageViewModel(QObject* parent)
    : ViewModelBase(parent),
      m_settingsPart(new Karvello::Ui::SettingsPartViewModel(this)),
      m_aboutPart(new Karvello::Ui::AboutPartViewModel(this))
{}

QCoro::Task<> SettingsPageViewModel::OnNavigatedToAsync(QVariant parameter, kit::NavigationMode, QVariantHash)
{
    kit::HamburgerMenu* menu = Shell::HamburgerMenu();
    if (menu && menu->IsFullScreen())
        menu->setIsFullScreen(false);
    emit navigatedTo(parameter);
    co_await m_settingsPart->CheckBackupFolder();
}

} // namespace Karvello::Ui
