// The window's own input rules: the mouse's back button is Back, and Enter presses the button that
// has the keyboard's focus, as Space does.
#include "App.h"

#include "ui/Pickers/PagePickers.h"
#include "ui/Services/DialogService.h"
#include "ui/kit/BackButton.h"
#include "ui/kit/HamburgerMenu.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>

namespace Karvello::Ui {

bool App::eventFilter(QObject* watched, QEvent* event)
{
    // An open dialog or picker takes the button itself and closes on it.
    if (watched == m_window && event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() == Qt::BackButton && !DialogService::instance()->current() &&
        !PagePickers::instance()->current()) {
        kit::BackButton::instance()->goBack();
        return true;
    }
    if (watched == m_window && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        QQuickItem* focused = m_window->activeFocusItem();
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && key->modifiers() == Qt::NoModifier &&
            focused && focused->inherits("QQuickAbstractButton") && focused->isEnabled()) {
            // A button that takes Enter itself has it; any other is pressed by its own key, so that
            // toggles, actions and menus act as they do on Space.
            const QPointer<QQuickItem> target(focused);
            QKeyEvent own(QEvent::KeyPress, key->key(), key->modifiers(), key->text());
            QCoreApplication::sendEvent(target, &own);
            if (own.isAccepted() || !target)
                return true;
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
            QCoreApplication::sendEvent(target, &press);
            if (target)
                QCoreApplication::sendEvent(target, &release);
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace Karvello::Ui
