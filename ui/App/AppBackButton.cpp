// The mouse's back button as Back.
#include "App.h"

#include "ui/Services/DialogService.h"
#include "ui/kit/BackButton.h"
#include "ui/kit/HamburgerMenu.h"

#include <QMouseEvent>
#include <QQuickWindow>

namespace Karvello::Ui {

bool App::eventFilter(QObject* watched, QEvent* event)
{
    // An open dialog takes the button itself and closes on it.
    if (watched == m_window && event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() == Qt::BackButton && !DialogService::instance()->current()) {
        kit::BackButton::instance()->goBack();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace Karvello::Ui
