/*
 * Holds the menu's state and keeps the checked entry in step with the navigation service. A tapped
 * entry goes through navigate() to the service; the service's currentPageChanged comes back to
 * checkCurrentPage(), which sets the checks. The setters signal real changes alone, so repeated
 * calls are harmless.
 */
#include "HamburgerMenu.h"

#include "NavigationService.h"

namespace kit {

namespace {
constexpr double swipeDistance = 24;
} // namespace

HamburgerMenu::HamburgerMenu(QObject* parent) : QObject(parent) {}

void HamburgerMenu::setIsFullScreen(bool fullScreen)
{
    if (m_fullScreen == fullScreen)
        return;
    m_fullScreen = fullScreen;
    emit isFullScreenChanged();
}

void HamburgerMenu::setIsOpen(bool open)
{
    if (m_open == open)
        return;
    m_open = open;
    emit isOpenChanged();
}

void HamburgerMenu::setOpenCloseMode(OpenCloseModes mode)
{
    if (m_openCloseMode == mode)
        return;
    m_openCloseMode = mode;
    emit openCloseModeChanged();
}

void HamburgerMenu::setHamburgerButtonVisibility(bool visible)
{
    if (m_buttonVisible == visible)
        return;
    m_buttonVisible = visible;
    emit hamburgerButtonVisibilityChanged();
}

QQmlListProperty<HamburgerButtonInfo> HamburgerMenu::primaryButtonList()
{
    // Markup appends straight into m_primary, past setPrimaryButtons(), so such entries get their
    // check at the next checkCurrentPage(), for instance when the service is set.
    return QQmlListProperty<HamburgerButtonInfo>(this, &m_primary);
}

QQmlListProperty<HamburgerButtonInfo> HamburgerMenu::secondaryButtonList()
{
    return QQmlListProperty<HamburgerButtonInfo>(this, &m_secondary);
}

void HamburgerMenu::setPrimaryButtons(const QList<HamburgerButtonInfo*>& buttons)
{
    for (HamburgerButtonInfo* button : buttons)
        button->setParent(this);
    m_primary = buttons;
    // Checks are set before the signal, so a view rebuilt on buttonsChanged reads them right.
    checkCurrentPage();
    emit buttonsChanged();
}

void HamburgerMenu::setSecondaryButtons(const QList<HamburgerButtonInfo*>& buttons)
{
    for (HamburgerButtonInfo* button : buttons)
        button->setParent(this);
    m_secondary = buttons;
    checkCurrentPage();
    emit buttonsChanged();
}

NavigationService* HamburgerMenu::navigationService() const
{
    return m_navigation;
}

void HamburgerMenu::setNavigationService(NavigationService* service)
{
    // Without this, the former service would go on triggering checks; a connection never made is
    // simply ignored.
    disconnect(m_pageConnection);
    m_navigation = service;
    if (service)
        m_pageConnection =
            connect(service, &NavigationService::currentPageChanged, this, &HamburgerMenu::checkCurrentPage);
    checkCurrentPage();
}

void HamburgerMenu::checkCurrentPage()
{
    const QString current = m_navigation ? m_navigation->CurrentPageType() : QString();
    for (const QList<HamburgerButtonInfo*>* list : {&m_primary, &m_secondary}) {
        // With no current page the entries are all unchecked; the empty test keeps an entry
        // without a page type from matching the empty name.
        for (HamburgerButtonInfo* button : *list)
            button->setIsChecked(!current.isEmpty() && button->PageType() == current);
    }
}

void HamburgerMenu::RefreshStyles(std::optional<Karvello::AppTheme> theme, bool)
{
    if (m_styleTheme == theme)
        return;
    m_styleTheme = theme;
    emit stylesChanged();
}

// Does not look at the mode, so the caller asks SwipeAllowed() first. The distance counts from the
// press, so one drag can do both: 30 opens, going back to 10 changes nothing, and -25 closes.
void HamburgerMenu::ApplySwipe(double cumulativeX)
{
    if (cumulativeX < -swipeDistance)
        setIsOpen(false);
    else if (cumulativeX > swipeDistance)
        setIsOpen(true);
}

void HamburgerMenu::navigate(HamburgerButtonInfo* button, bool closePane)
{
    if (!button || !button->IsEnabled())
        return;
    if (closePane)
        setIsOpen(false);
    // The pane has closed by now even if the page is already shown. Page types alone are compared,
    // so an entry for the same page with another parameter does not navigate.
    if (!m_navigation || m_navigation->CurrentPageType() == button->PageType())
        return;
    m_navigation->Navigate(button->PageType(), button->PageParameter());
}

} // namespace kit
