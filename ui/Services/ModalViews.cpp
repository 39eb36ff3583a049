/*
 * Swaps the one view that the modal layer shows. Each overload of show() stores its view and
 * clears the other kind, then announces the new view, the host's modal content and the cleared
 * view, in that order.
 */
#include "ModalViews.h"

#include "ui/Views/Busy.h"
#include "ui/Views/EditText.h"
#include "ui/kit/ModalHost.h"

#include <QQmlEngine>

namespace Karvello::Ui {

ModalViews* ModalViews::instance()
{
    static auto* views = new ModalViews();
    return views;
}

ModalViews* ModalViews::create(QQmlEngine*, QJSEngine*)
{
    auto* views = instance();
    QQmlEngine::setObjectOwnership(views, QQmlEngine::CppOwnership);
    return views;
}

Busy* ModalViews::busy() const
{
    // QPointer clears itself, so this is also null once the view has been destroyed elsewhere.
    return m_busy.data();
}

EditText* ModalViews::editText() const
{
    return m_editText.data();
}

void ModalViews::show(Busy* view)
{
    QQmlEngine::setObjectOwnership(view, QQmlEngine::CppOwnership);
    view->setParent(this);
    // The new view first, so that the markup never sees a modal content without its view; the old
    // ones go once the markup has let them go.
    QPointer<Busy> oldBusy = std::exchange(m_busy, view);
    // Both pointers change before the first signal, so a slot never finds two views set.
    QPointer<EditText> oldEditText = std::exchange(m_editText, nullptr);
    emit busyChanged();
    kit::ModalHost::instance()->setModalContent(kit::ModalHost::BusyContent);
    emit editTextChanged();
    // Showing the current view again hands back the same pointer, which must not be deleted.
    if (oldBusy && oldBusy != view)
        oldBusy->deleteLater();
    if (oldEditText)
        oldEditText->deleteLater();
}

void ModalViews::show(EditText* view)
{
    QQmlEngine::setObjectOwnership(view, QQmlEngine::CppOwnership);
    view->setParent(this);
    QPointer<EditText> oldEditText = std::exchange(m_editText, view);
    QPointer<Busy> oldBusy = std::exchange(m_busy, nullptr);
    emit editTextChanged();
    kit::ModalHost::instance()->setModalContent(kit::ModalHost::EditTextContent);
    emit busyChanged();
    if (oldEditText && oldEditText != view)
        oldEditText->deleteLater();
    if (oldBusy)
        oldBusy->deleteLater();
}

} // namespace Karvello::Ui
