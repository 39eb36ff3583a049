/*
 * Connects the shell's markup to the hamburger menu. The markup hands over its menu item through
 * setMyHamburgerMenu(), and menu() reads the menu object from it on each use, so the calls that
 * need it do nothing until then. Swipes, navigation set-up and the rebuilding of the buttons all
 * go through that object.
 */
#include "Shell.h"

#include "ui/SettingsService.h"
#include "ui/kit/BackButton.h"
#include "ui/kit/NavigationService.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>

#include <memory>

namespace Karvello::Ui {

namespace {
// The shell constructed last. A QPointer turns null when its object is destroyed, so the
// destructor has nothing to clear.
QPointer<Shell> current;

// Entry by entry, as the markup lists them.
void copyState(const QList<kit::HamburgerButtonInfo*>& from, const QList<kit::HamburgerButtonInfo*>& to)
{
    // Pairs entries by position and stops at the shorter list; entries beyond it keep the state
    // their markup gave them.
    for (qsizetype i = 0; i < from.size() && i < to.size(); ++i) {
        to[i]->setVisibility(from[i]->Visibility());
        to[i]->setIsChecked(from[i]->IsChecked());
        to[i]->setIsEnabled(from[i]->IsEnabled());
    }
}
} // namespace

Shell::Shell(QObject* parent) : QObject(parent)
{
    current = this;
}

Shell::~Shell() = default;

Shell* Shell::Instance()
{
    return current;
}

kit::HamburgerMenu* Shell::HamburgerMenu()
{
    return current ? current->menu() : nullptr;
}

kit::HamburgerMenu* Shell::menu() const
{
    // The cast gives null when the property is missing or holds another type, so callers have to
    // test the result.
    return m_myHamburgerMenu ? qvariant_cast<kit::HamburgerMenu*>(m_myHamburgerMenu->property("hamburgerMenu"))
                             : nullptr;
}

void Shell::setMyHamburgerMenu(QQuickItem* menu)
{
    if (m_myHamburgerMenu == menu)
        return;
    m_myHamburgerMenu = menu;
    emit myHamburgerMenuChanged();
}

void Shell::OnManipulationDelta(QPointF cumulative, bool touch)
{
    // Touch swipes are the pages' to judge. A mouse or pen drag counts unless a control below has
    // claimed it as its own drag (a row's swipe, a swiped view), as such a control does once the
    // pointer has moved past the drag distance.
    kit::HamburgerMenu* hamburgerMenu = menu();
    if (touch || !hamburgerMenu || !hamburgerMenu->SwipeAllowed())
        return;
    const QQuickWindow* window = m_myHamburgerMenu ? m_myHamburgerMenu->window() : nullptr;
    const QQuickItem* grabber = window ? window->mouseGrabberItem() : nullptr;
    // Only a grabber that insists on keeping the mouse blocks the swipe; an ordinary grab does
    // not.
    if (grabber && grabber->keepMouseGrab())
        return;
    hamburgerMenu->ApplySwipe(cumulative.x());
}

void Shell::SetNavigationService(kit::NavigationService* navigationService)
{
    // Without a menu the whole call is dropped and not repeated later, so the markup must have set
    // its item first.
    kit::HamburgerMenu* hamburgerMenu = menu();
    if (!hamburgerMenu)
        return;
    hamburgerMenu->setNavigationService(navigationService);
    hamburgerMenu->RefreshStyles(SettingsService::Instance().AppTheme(), true);
    hamburgerMenu->setIsFullScreen(false);
    hamburgerMenu->setHamburgerButtonVisibility(true);
    kit::BackButton::instance()->setMenu(hamburgerMenu);
}

void Shell::RefreshUI()
{
    kit::HamburgerMenu* hamburgerMenu = menu();
    // Null when this object does not belong to a QML engine; nothing can be built then.
    QQmlEngine* engine = qmlEngine(this);
    if (!hamburgerMenu || !engine)
        return;
    QQmlComponent component(engine, QUrl(QStringLiteral("qrc:/Karvello/Controls/MyHamburgerMenu.qml")));
    // Built from the same markup in this object's context, only to obtain new buttons. If creation
    // fails, the return below leaves the present menu untouched.
    std::unique_ptr<QObject> fresh(component.create(qmlContext(this)));
    auto* freshMenu = fresh ? qvariant_cast<kit::HamburgerMenu*>(fresh->property("hamburgerMenu")) : nullptr;
    if (!freshMenu)
        return;
    // Copies of the lists are taken first, because the old buttons are still needed after the menu
    // has received the new ones.
    const QList<kit::HamburgerButtonInfo*> oldPrimary = hamburgerMenu->PrimaryButtons();
    const QList<kit::HamburgerButtonInfo*> oldSecondary = hamburgerMenu->SecondaryButtons();
    // State moves over before the new buttons are installed, so the menu receives them with the
    // old checked, enabled and visibility values.
    copyState(oldPrimary, freshMenu->PrimaryButtons());
    copyState(oldSecondary, freshMenu->SecondaryButtons());
    hamburgerMenu->setPrimaryButtons(freshMenu->PrimaryButtons());
    hamburgerMenu->setSecondaryButtons(freshMenu->SecondaryButtons());
    // Deleted only after the menu has been given the new lists, and deferred to the event loop.
    for (kit::HamburgerButtonInfo* button : oldPrimary + oldSecondary)
        button->deleteLater();
}

} // namespace Karvello::Ui
