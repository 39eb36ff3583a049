#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace kit {

// The root's one modal layer: the busy overlay or the text-input dialog lies over the shell while
// isModal holds. The markup of the root binds to it; Busy and EditText drive it.
class ModalHost : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool isModal READ IsModal WRITE setIsModal NOTIFY isModalChanged)
    Q_PROPERTY(ModalContent modalContent READ modalContent NOTIFY modalContentChanged)
    Q_PROPERTY(QColor modalBackground READ ModalBackground WRITE setModalBackground NOTIFY modalBackgroundChanged)
    Q_PROPERTY(bool canBackButtonDismiss MEMBER m_canBackButtonDismiss NOTIFY backButtonChanged)
    Q_PROPERTY(bool disableBackButtonWhenModal MEMBER m_disableBackButtonWhenModal NOTIFY backButtonChanged)
public:
    enum ModalContent { NoContent, BusyContent, EditTextContent };
    Q_ENUM(ModalContent)

    static ModalHost* instance();
    static ModalHost* create(QQmlEngine*, QJSEngine*);

    bool IsModal() const { return m_isModal; }
    void setIsModal(bool modal);
    ModalContent modalContent() const { return m_content; }
    void setModalContent(ModalContent content);
    QColor ModalBackground() const { return m_background; }
    void setModalBackground(const QColor& color);
    bool CanBackButtonDismiss() const { return m_canBackButtonDismiss; }
    void setCanBackButtonDismiss(bool value);
    bool DisableBackButtonWhenModal() const { return m_disableBackButtonWhenModal; }
    void setDisableBackButtonWhenModal(bool value);

    // Back while the layer is up: the dismissable content is asked to go (dismissRequested);
    // answers whether the layer took the request, so that the page does not see it.
    Q_INVOKABLE bool handleBack();

signals:
    void isModalChanged();
    void modalContentChanged();
    void modalBackgroundChanged();
    void backButtonChanged();
    void dismissRequested();

private:
    explicit ModalHost(QObject* parent = nullptr) : QObject(parent) {}

    bool m_isModal = false;
    ModalContent m_content = NoContent;
    QColor m_background;
    bool m_canBackButtonDismiss = false;
    bool m_disableBackButtonWhenModal = true;
};

} // namespace kit
