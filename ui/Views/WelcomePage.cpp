/*
 * Gives the menu's whole window to this page and runs the folder choice. Arriving stores the
 * menu's full-screen state and leaving puts it back, so the two calls must come in pairs. A click
 * starts a command that ends with the button enabled again or with the main page in this page's
 * place.
 */
#include "WelcomePage.h"

#include "Shell.h"
#include "ui/SettingsService.h"
#include "ui/kit/Commands.h"
#include "ui/kit/NavigationService.h"

#include "library/culture/CultureHelper.h"

#include <QPointer>

namespace Karvello::Ui {

QString WelcomePage::missingFolderNote() const
{
    // Only a start without a usable backup folder shows this page; one stored is one that cannot be opened.
    const QString stored = SettingsService::Instance().BackupFolder();
    if (stored.isEmpty())
        return {};
    return OrvHelper::CultureHelper::GetLocalizedString(
        QStringLiteral("WelcomePage_FolderMissing"),
        QStringLiteral("The backup folder {0} cannot be opened. If it is on a drive that is not connected, connect "
                       "the drive and start Karvello again, or choose another folder."),
        {stored});
}

void WelcomePage::setSelectEnabled(bool enabled)
{
    if (m_selectEnabled == enabled)
        return;
    m_selectEnabled = enabled;
    emit selectEnabledChanged();
}

void WelcomePage::OnNavigatedTo()
{
    if (kit::HamburgerMenu* menu = Shell::HamburgerMenu()) {
        // Read before the next line overwrites it; otherwise leaving would restore true and the
        // menu would stay hidden.
        wasFullScreen = menu->IsFullScreen();
        menu->setIsFullScreen(true);
    }
    setSelectEnabled(true);
}

void WelcomePage::OnNavigatedFrom()
{
    if (kit::HamburgerMenu* menu = Shell::HamburgerMenu())
        menu->setIsFullScreen(wasFullScreen);
}

void WelcomePage::bSelectBackupFolder_Click()
{
    // The page is passed as a parameter because a coroutine keeps its parameters in its own frame,
    // while captures would go with the temporary lambda.
    kit::startCommand([](QPointer<WelcomePage> page) -> QCoro::Task<> {
        // The button comes back unless a folder was chosen, also when an error ends the command.
        kit::ScopedFlag choosing([page](bool value) {
            if (page)
                page->setSelectEnabled(!value);
        });
        const std::optional<platform::StorageFolder> folder =
            co_await SettingsService::Instance().ChangeBackupFolderUI(platform::PickerLocationId::Desktop, true);
        if (!folder)
            co_return;
        // From here the button stays disabled while the page is replaced; OnNavigatedTo enables it
        // if the page is shown again.
        choosing.release();
        co_await kit::NavigationService::instance()->NavigateReplacingAsync(QStringLiteral("MainPage"));
    }(this));
}

} // namespace Karvello::Ui
