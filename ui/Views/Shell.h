#pragma once

#include "ui/kit/HamburgerMenu.h"
#include "ui/kit/Manipulations.h"

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace kit {
class NavigationService;
}

namespace Karvello::Ui {

// The code of the shell (Shell.qml): the page inside the root's modal layer that holds the menu
// around the navigation frame. The last shell made is the one the application and the settings reach.
class Shell : public QObject, public kit::Manipulations {
    Q_OBJECT
    QML_NAMED_ELEMENT(ShellCode)
    // The menu control (MyHamburgerMenu.qml), whose `hamburgerMenu` is the kit's menu.
    Q_PROPERTY(QQuickItem* myHamburgerMenu READ MyHamburgerMenu WRITE setMyHamburgerMenu NOTIFY myHamburgerMenuChanged)
public:
    explicit Shell(QObject* parent = nullptr);
    ~Shell() override;

    static Shell* Instance();
    // The kit's menu inside the shell's menu control; null when either is missing.
    static kit::HamburgerMenu* HamburgerMenu();

    QQuickItem* MyHamburgerMenu() const { return m_myHamburgerMenu; }
    void setMyHamburgerMenu(QQuickItem* menu);

    // The menu's entries lead through the service; the menu is styled in the stored theme and shown.
    void SetNavigationService(kit::NavigationService* navigationService);
    // Builds the menu's entries anew from its markup (texts of the current language), keeping each
    // entry's visibility, check and enabled state; the menu itself stays, open or not.
    void RefreshUI();

    // The pointer, fed in by the markup; mouse and pen drags over the shell open and close the menu.
    Q_INVOKABLE void pointerPressed(QPointF position, bool touch) { Manipulations::pointerPressed(position, touch); }
    Q_INVOKABLE void pointerMoved(QPointF position) { Manipulations::pointerMoved(position); }
    Q_INVOKABLE void pointerReleased() { Manipulations::pointerReleased(); }

signals:
    void myHamburgerMenuChanged();

protected:
    void OnManipulationDelta(QPointF cumulative, bool touch) override;

private:
    kit::HamburgerMenu* menu() const;

    QPointer<QQuickItem> m_myHamburgerMenu;
};

} // namespace Karvello::Ui
