/*
 * Passes a Back request down a fixed order of takers and stops at the first that accepts it. The
 * menu is optional: without one, the request goes from the modal layer straight to the frame.
 */
#include "BackButton.h"

#include "HamburgerMenu.h"
#include "ModalHost.h"
#include "NavigationService.h"

#include <QQmlEngine>

namespace kit {

BackButton* BackButton::instance()
{
    static auto* button = new BackButton();
    return button;
}

BackButton* BackButton::create(QQmlEngine*, QJSEngine*)
{
    auto* button = instance();
    QQmlEngine::setObjectOwnership(button, QQmlEngine::CppOwnership);
    return button;
}

bool BackButton::goBack()
{
    if (ModalHost::instance()->handleBack())
        return true;
    // A docked pane stays open on Back, and a full-screen menu shows no pane to close; in both
    // cases the frame gets the request.
    if (m_menu && m_menu->IsOpen() && m_menu->isOverlay() && !m_menu->IsFullScreen()) {
        m_menu->setIsOpen(false);
        return true;
    }
    NavigationService* navigation = NavigationService::instance();
    if (!navigation->CanGoBack())
        return false;
    navigation->GoBack();
    return true;
}

} // namespace kit
