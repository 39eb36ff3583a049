/*
 * Holds the state of the modal layer for the markup to bind to and decides what Back does while it
 * is up. It does not take the layer down itself: on dismissRequested a listener has to reset
 * isModal.
 */
#include "ModalHost.h"

#include <QQmlEngine>

namespace kit {

ModalHost* ModalHost::instance()
{
    static auto* host = new ModalHost();
    return host;
}

ModalHost* ModalHost::create(QQmlEngine*, QJSEngine*)
{
    auto* host = instance();
    // The static pointer stays in use by C++ code, so the QML engine must not delete the object.
    QQmlEngine::setObjectOwnership(host, QQmlEngine::CppOwnership);
    return host;
}

void ModalHost::setIsModal(bool modal)
{
    if (m_isModal == modal)
        return;
    m_isModal = modal;
    emit isModalChanged();
}

void ModalHost::setModalContent(ModalContent content)
{
    if (m_content == content)
        return;
    m_content = content;
    emit modalContentChanged();
}

void ModalHost::setModalBackground(const QColor& color)
{
    if (m_background == color)
        return;
    m_background = color;
    emit modalBackgroundChanged();
}

void ModalHost::setCanBackButtonDismiss(bool value)
{
    m_canBackButtonDismiss = value;
    emit backButtonChanged();
}

void ModalHost::setDisableBackButtonWhenModal(bool value)
{
    m_disableBackButtonWhenModal = value;
    emit backButtonChanged();
}

bool ModalHost::handleBack()
{
    if (!m_isModal)
        return false;
    // With the defaults (not dismissable, back disabled) Back is swallowed and nothing happens;
    // with both flags false it passes on to the menu and the frame.
    if (m_canBackButtonDismiss)
        emit dismissRequested();
    // Modal content that may not be dismissed swallows Back as long as the back button is disabled.
    return m_canBackButtonDismiss || m_disableBackButtonWhenModal;
}

} // namespace kit
