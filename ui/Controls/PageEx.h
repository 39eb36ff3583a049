#pragma once

#include "ui/kit/Manipulations.h"

#include <QObject>
#include <QPointF>
#include <QtQml/qqmlregistration.h>

namespace Karvello::Ui {

// The code of the page base (PageEx.qml): full-screen pages, and the swipe that opens and closes the
// menu. Only the first move of a swipe that may decide does: more than 24 pixels to the right opens
// the menu, more than 24 to the left closes it, anything else leaves it, and the rest of that swipe
// changes nothing.
class PageEx : public QObject, public kit::Manipulations {
    Q_OBJECT
    QML_NAMED_ELEMENT(PageExCode)
    Q_PROPERTY(bool isFullScreen MEMBER IsFullScreen NOTIFY IsFullScreenChanged)
    Q_PROPERTY(bool hamburgerMenuOnSwipe READ HamburgerMenuOnSwipe WRITE setHamburgerMenuOnSwipe NOTIFY
                   HamburgerMenuOnSwipeChanged)
public:
    using QObject::QObject;

    bool IsFullScreen = false;

    bool HamburgerMenuOnSwipe() const { return m_hamburgerMenuOnSwipe; }
    void setHamburgerMenuOnSwipe(bool value);

    // The page is shown: the menu is full screen exactly when the page is.
    Q_INVOKABLE void OnNavigatedTo();

    Q_INVOKABLE void pointerPressed(QPointF position, bool touch) { Manipulations::pointerPressed(position, touch); }
    Q_INVOKABLE void pointerMoved(QPointF position) { Manipulations::pointerMoved(position); }
    Q_INVOKABLE void pointerReleased() { Manipulations::pointerReleased(); }

signals:
    void IsFullScreenChanged();
    void HamburgerMenuOnSwipeChanged();

protected:
    void OnManipulationStarted() override { _do = true; }
    void OnManipulationDelta(QPointF cumulative, bool touch) override;
    void OnManipulationCompleted() override { _do = false; }

private:
    bool m_hamburgerMenuOnSwipe = false;
    bool _do = false;
};

} // namespace Karvello::Ui
