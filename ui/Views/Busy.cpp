/*
 * Turns calls from the application into changes of one overlay view and the shared modal host. The
 * public calls that show or lower the overlay only pack a Request and post it; apply() then does
 * the work on the interface thread, in posting order. ModalViews supplies the view, which can be
 * reused, so apply() compares most old and new values before it signals a change.
 */
#include "Busy.h"

#include "library/culture/CultureHelper.h"
#include "library/handlers/CommandHandler.h"
#include "platform/Dispatcher.h"
#include "ui/App/App.h"
#include "ui/Services/ModalViews.h"
#include "ui/kit/DelegateCommand.h"
#include "ui/kit/ModalHost.h"

namespace Karvello::Ui {

kit::ScopedFlag Busy::WhileLoading()
{
    // The flag that raises or lowers the overlay also switches the do-not-leave note; the text is
    // looked up only for raising.
    return kit::ScopedFlag([](bool on) {
        SetBusy(on, on ? OrvHelper::CultureHelper::getLocalizedString(QStringLiteral("Loading")) : QString(), QString(),
                nullptr, std::nullopt, std::nullopt, on);
    });
}

void Busy::Raise(const QString& text)
{
    SetBusy(true, text, {}, nullptr, std::nullopt, std::nullopt, true);
}

void Busy::Lower()
{
    SetBusy(false, {}, {}, nullptr, std::nullopt, std::nullopt, false);
}

bool Busy::IsShown()
{
    // Both tests count: apply() lowers the overlay through setIsModal alone, so the content kind
    // does not tell whether it is up.
    const kit::ModalHost* host = kit::ModalHost::instance();
    return host->IsModal() && host->modalContent() == kit::ModalHost::BusyContent;
}

void Busy::TakeDownIfShown()
{
    // The test runs inside the posted work, so a Raise queued earlier is applied first and seen
    // here. Going through SetBusy would queue again, and another dialog could come up in between.
    platform::Dispatcher::post([] {
        if (IsShown())
            apply(Request{false, QString(), QString(), nullptr, std::nullopt, std::nullopt, false});
    });
}

void Busy::SetBusy(bool busy, const QString& text, const QString& subText, BusyCancel cancelCommand,
                   std::optional<double> ProgressValue, std::optional<QColor> backColor, bool showDoNotLeave)
{
    Request request{busy, text, subText, std::move(cancelCommand), ProgressValue, backColor, showDoNotLeave};
    platform::Dispatcher::post([request = std::move(request)] { apply(request); });
}

void Busy::apply(const Request& request)
{
    ModalViews* views = ModalViews::instance();
    kit::ModalHost* host = kit::ModalHost::instance();
    Busy* view = views->busy();
    if (!view) {
        view = new Busy();
        views->show(view);
    }

    // Must run before m_isBusy changes below, as the last branch needs the old state. An invalid
    // m_background means no colour was given yet: a first Raise then sets the default, while a
    // second one during the same busy spell leaves the host's background alone.
    if (request.backColor) {
        if (view->m_background != *request.backColor) {
            view->m_background = *request.backColor;
            emit view->modalBackgroundChanged();
        }
        host->setModalBackground(*request.backColor);
    } else if (view->m_background.isValid()) {
        host->setModalBackground(view->m_background);
    } else if (!view->m_isBusy) {
        host->setModalBackground(App::DefaultModalBackground());
    }

    // EditText sets both the opposite way on the same host, so every request sets them again.
    host->setCanBackButtonDismiss(false);
    host->setDisableBackButtonWhenModal(true);
    if (view->m_isBusy != request.busy) {
        view->m_isBusy = request.busy;
        emit view->isBusyChanged();
    }
    host->setIsModal(request.busy);

    if (!request.busy) {
        // The texts stay for the next use.
        if (view->m_ringVisible && view->m_ringActive) {
            view->m_ringActive = false;
            emit view->indicatorChanged();
        }
        return;
    }
    view->showIndicator(request.progress);
    if (view->m_busyText != request.text) {
        view->m_busyText = request.text;
        emit view->busyTextChanged();
    }
    if (view->m_subText != request.subText) {
        view->m_subText = request.subText;
        emit view->subTextChanged();
    }
    view->setCancel(request.cancel);
    if (view->m_doNotLeaveVisible != request.showDoNotLeave) {
        view->m_doNotLeaveVisible = request.showDoNotLeave;
        emit view->doNotLeaveVisibleChanged();
    }
}

void Busy::showIndicator(std::optional<double> progress)
{
    // Presence decides, not the value: a progress of 0 still shows the bar.
    if (progress) {
        m_ringVisible = false;
        m_ringActive = false;
        m_barVisible = true;
        m_progressValue = *progress;
    } else {
        m_barVisible = false;
        m_ringVisible = true;
        m_ringActive = true;
    }
    emit indicatorChanged();
}

void Busy::setCancel(const BusyCancel& cancel)
{
    QObject* command = cancel.command();
    if (cancel.function()) {
        // deleteLater keeps the old command alive until control returns to the event loop; by then
        // m_cancelCommand points to the new one.
        if (m_ownCommand)
            m_ownCommand->deleteLater();
        m_ownCommand = new kit::DelegateCommand(cancel.function(), this);
        command = m_ownCommand;
    }
    if (m_cancelCommand == command && m_cancelVisible == cancel.given())
        return;
    m_cancelCommand = command;
    m_cancelVisible = cancel.given();
    emit cancelCommandChanged();
}

// qobject_cast gives null for a null pointer, so a click without a command does nothing.
void Busy::bCancel_Click()
{
    // Both kinds of command ask their can-execute test in Execute().
    if (auto* command = qobject_cast<kit::DelegateCommand*>(m_cancelCommand))
        command->Execute();
    else if (auto* handler = qobject_cast<OrvHelper::Handlers::CommandHandler*>(m_cancelCommand))
        handler->Execute();
}

} // namespace Karvello::Ui
