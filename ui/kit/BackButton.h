#pragma once

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace kit {

class HamburgerMenu;

// Back, wherever it comes from: the page header's button, Escape, Alt+Left or the mouse's back button.
// The modal layer is asked first, then an open pane over the page closes, then the frame goes back.
class BackButton : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    static BackButton* instance();
    static BackButton* create(QQmlEngine*, QJSEngine*);

    // The menu whose overlay pane Back closes; the shell attaches its own.
    void setMenu(HamburgerMenu* menu) { m_menu = menu; }

    // Answers whether anything took the request.
    Q_INVOKABLE bool goBack();

private:
    explicit BackButton(QObject* parent = nullptr) : QObject(parent) {}

    QPointer<HamburgerMenu> m_menu;
};

} // namespace kit
