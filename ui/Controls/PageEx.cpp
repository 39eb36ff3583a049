/*
 * Hands the page's full-screen state and the deciding move of a swipe to the shell's menu, and
 * does nothing while there is no menu.
 */
#include "PageEx.h"

#include "ui/Views/Shell.h"
#include "ui/kit/HamburgerMenu.h"

namespace Karvello::Ui {

void PageEx::setHamburgerMenuOnSwipe(bool value)
{
    m_hamburgerMenuOnSwipe = value;
    emit HamburgerMenuOnSwipeChanged();
}

void PageEx::OnNavigatedTo()
{
    kit::HamburgerMenu* menu = Shell::HamburgerMenu();
    if (menu && menu->IsFullScreen() != IsFullScreen)
        menu->setIsFullScreen(IsFullScreen);
}

void PageEx::OnManipulationDelta(QPointF cumulative, bool)
{
    kit::HamburgerMenu* menu = Shell::HamburgerMenu();
    // A move refused here leaves _do set, so a later move of the same swipe can still decide.
    if (!_do || IsFullScreen || !m_hamburgerMenuOnSwipe || !menu || !menu->SwipeAllowed())
        return;
    _do = false;
    menu->ApplySwipe(cumulative.x());
}

} // namespace Karvello::Ui
