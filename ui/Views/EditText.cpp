/*
 * Runs the text dialog from request to outcome. The static Show calls queue a Request; apply()
 * fills the view, checks the proposed text and makes the dialog modal. Typed text goes through
 * checkTextChanging(), which may rewrite it and decides whether OK can run. Both commands record
 * m_result before they call Hide(), because leaveWindow() reads it once the host reports the
 * change and queues the cancel function only for a cancelled dialog.
 */
#include "EditText.h"

#include "library/helpers/StringHelper.h"
#include "platform/Dispatcher.h"
#include "ui/App/App.h"
#include "ui/Services/CaretRule.h"
#include "ui/Services/InputScopeHints.h"
#include "ui/Services/ModalViews.h"
#include "ui/kit/DelegateCommand.h"
#include "ui/kit/ModalHost.h"

namespace Karvello::Ui {

EditText::EditText(QObject* parent) : QObject(parent)
{
    kit::ModalHost* host = kit::ModalHost::instance();
    // isModalContent() depends on the modal flag and on the content, so a change of either can
    // mean that the dialog has closed.
    connect(host, &kit::ModalHost::isModalChanged, this, &EditText::leaveWindow);
    connect(host, &kit::ModalHost::modalContentChanged, this, &EditText::leaveWindow);
    // The host is shared, so a dismissal meant for other content must not cancel this dialog.
    connect(host, &kit::ModalHost::dismissRequested, this, [this] {
        if (isModalContent())
            CancelCommand()->Execute();
    });
}

void EditText::Show(OkAction okAction, QList<QChar> invalidChars, QString text, QString title, QString subTitle,
                    std::optional<QColor> backColor, QString ok, QString cancel,
                    TextChangingAction onTextChangingAction, bool allowEmptyString, std::function<void()> cancelAction,
                    std::optional<platform::InputScope> inputScope)
{
    // Cleaning comes before the caller's function, which therefore judges the text without the
    // invalid characters. With '/' invalid, a pasted "a/b" reaches it as "ab", already marked as
    // changed.
    TextChangingAction cleaning = [invalidChars,
                                   caller = std::move(onTextChangingAction)](OnTextChangingResult& result) {
        if (!result.Text().isEmpty() && !invalidChars.isEmpty() &&
            std::any_of(invalidChars.cbegin(), invalidChars.cend(),
                        [&result](QChar c) { return result.Text().contains(c); }))
            result.setText(OrvHelper::StringHelper::RemoveChars_Regex(result.Text(), invalidChars));
        if (result.AllowOK && caller)
            caller(result);
    };
    Show(std::move(okAction), std::move(text), std::move(title), std::move(subTitle), backColor, std::move(ok),
         std::move(cancel), std::move(cleaning), allowEmptyString, std::move(cancelAction), inputScope);
}

void EditText::Show(OkAction okAction, QString text, QString title, QString subTitle, std::optional<QColor> backColor,
                    QString ok, QString cancel, TextChangingAction onTextChangingAction, bool allowEmptyString,
                    std::function<void()> cancelAction, std::optional<platform::InputScope> inputScope)
{
    Request request{std::move(okAction), std::move(text),         std::move(title),  std::move(subTitle),
                    backColor,           std::move(ok),           std::move(cancel), std::move(onTextChangingAction),
                    allowEmptyString,    std::move(cancelAction), inputScope};
    platform::Dispatcher::post([request = std::move(request)] { apply(request); });
}

void EditText::apply(const Request& request)
{
    ModalViews* views = ModalViews::instance();
    EditText* view = views->editText();
    if (!view) {
        view = new EditText();
        views->show(view);
    }

    view->m_title = request.title;
    view->m_subTitle = request.subTitle;
    view->m_stringOK = request.ok;
    view->m_stringCancel = request.cancel;
    emit view->textsChanged();
    // The empty-string rule and the text function must be in place before checkTextChanging()
    // below, which reads both; otherwise the new text would be judged by the previous request's
    // rules.
    view->m_allowEmptyString = request.allowEmptyString;
    view->m_onTextChangingAction = request.onTextChangingAction;
    view->m_okAction = request.okAction;
    view->m_cancelAction = request.cancelAction;
    // Without an input scope, a reused view keeps the hints of its last request.
    if (request.inputScope && view->m_inputMethodHints != inputMethodHintsOf(*request.inputScope)) {
        view->m_inputMethodHints = inputMethodHintsOf(*request.inputScope);
        emit view->inputMethodHintsChanged();
    }
    // Hide() switches editing off, so a reused view needs it switched on again.
    view->setEditEnabled(true);
    if (view->m_text != request.text) {
        view->m_text = request.text;
        emit view->textChanged();
    }
    // The proposed text is checked like any typed one, so that OK starts as the text allows.
    view->m_boxText = request.text;
    view->checkTextChanging(0);
    // Sent even when the check changed nothing, since checkTextChanging() requests the box text
    // only after a rewrite and the box may still hold the text of an earlier showing.
    emit view->boxTextRequested(view->m_boxText, 0);

    kit::ModalHost* host = kit::ModalHost::instance();
    if (request.backColor) {
        if (view->m_background != *request.backColor) {
            view->m_background = *request.backColor;
            emit view->modalBackgroundChanged();
        }
        host->setModalBackground(*request.backColor);
    } else {
        host->setModalBackground(view->m_background.isValid() ? view->m_background : App::DefaultModalBackground());
    }
    view->showAsModal();
    emit view->selectAllRequested();
}

void EditText::Show()
{
    ModalViews::instance()->show(this);
    showAsModal();
}

void EditText::showAsModal()
{
    kit::ModalHost* host = kit::ModalHost::instance();
    // Busy::apply sets both the other way on the same host, so each showing has to set them again.
    host->setCanBackButtonDismiss(true);
    host->setDisableBackButtonWhenModal(false);
    // Each showing starts as cancelled: an earlier OK must not keep a later dismissal from reaching
    // the cancel function.
    m_result = DialogResult::Cancel;
    setIsVisible(true);
    host->setIsModal(true);
}

void EditText::Hide()
{
    EditText* view = ModalViews::instance()->editText();
    if (!view)
        return;
    // Editing stops and the view is marked invisible before the host is released, as releasing it
    // can lead straight into leaveWindow().
    view->setEditEnabled(false);
    view->setIsVisible(false);
    kit::ModalHost::instance()->setIsModal(false);
}

kit::DelegateCommand* EditText::OkCommand()
{
    if (!m_okCommand) {
        m_okCommand = new kit::DelegateCommand(
            [this] {
                // Set before Hide(): with Cancel still recorded, leaveWindow() would also queue
                // the cancel function after an OK.
                m_result = DialogResult::OK;
                if (m_text != m_boxText) {
                    m_text = m_boxText;
                    emit textChanged();
                }
                Hide();
                // Runs last, with the dialog already hidden and m_text confirmed. A static Show
                // called from here is only queued, so apply() does not replace m_okAction while it
                // runs.
                if (m_okAction)
                    m_okAction(m_text);
            },
            [this] { return okAllowed(); }, this);
    }
    return m_okCommand;
}

kit::DelegateCommand* EditText::CancelCommand()
{
    if (!m_cancelCommand) {
        m_cancelCommand = new kit::DelegateCommand(
            [this] {
                // The cancel function is not called here; leaveWindow() queues it, so that every
                // way of cancelling takes the same path.
                m_result = DialogResult::Cancel;
                Hide();
            },
            this);
    }
    return m_cancelCommand;
}

void EditText::loaded()
{
    // Arms leaveWindow(), which ignores host changes until the dialog has been in the window.
    m_loaded = true;
    emit selectAllRequested();
}

void EditText::tbEdit_TextChanging(const QString& text, int caret)
{
    // The text this view put into the box itself has been checked already.
    if (text == m_boxText)
        return;
    m_boxText = text;
    checkTextChanging(caret);
}

void EditText::checkTextChanging(int caret)
{
    // A copy, because m_boxText may be overwritten below while the caret calculation still needs
    // the old length: for "a/b" cleaned to "ab" it gets 3 and 2.
    const QString text = m_boxText;
    if (!m_onTextChangingAction) {
        setAllowOK(m_allowEmptyString || !text.isEmpty());
        return;
    }
    // An empty text that is not allowed settles the matter, so the function is not called for it.
    if (!m_allowEmptyString && text.isEmpty()) {
        setAllowOK(false);
        return;
    }
    // OK starts as allowed; the function has to withdraw it.
    OnTextChangingResult result(text, true);
    m_onTextChangingAction(result);
    if (result.TextChanged()) {
        m_boxText = result.Text();
        emit boxTextRequested(m_boxText, caretAfterChange(caret, text.size(), m_boxText.size()));
    }
    // A text emptied by the function leaves OK disabled as an emptied box does.
    setAllowOK(result.AllowOK && (m_allowEmptyString || !m_boxText.isEmpty()));
}

void EditText::tbEdit_KeyUp(int key)
{
    // Execute() asks okAllowed() first, so Enter does nothing while OK is disabled.
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        OkCommand()->Execute();
}

void EditText::rootPanel_Tapped()
{
    CancelCommand()->Execute();
}

void EditText::setAllowOK(bool allow)
{
    // Compares the effective state, not the optional: an unset m_allowOK counts as allowed, so the
    // first check signals only when it gives false.
    const bool before = okAllowed();
    m_allowOK = allow;
    if (before != okAllowed())
        emit allowOKChanged();
}

void EditText::setIsVisible(bool visible)
{
    if (m_isVisible == visible)
        return;
    m_isVisible = visible;
    emit IsVisibleChanged();
}

void EditText::setEditEnabled(bool enabled)
{
    if (m_editEnabled == enabled)
        return;
    m_editEnabled = enabled;
    emit editEnabledChanged();
}

bool EditText::isModalContent() const
{
    return kit::ModalHost::instance()->IsModal() && ModalViews::instance()->editText() == this;
}

void EditText::leaveWindow()
{
    // Both host signals lead here. Clearing m_loaded below makes a second call for the same
    // closing return at once, so the cancel function is queued only once.
    if (!m_loaded || isModalContent())
        return;
    // The dialog has closed: it is no longer in the window.
    setIsVisible(false);
    m_loaded = false;
    if (m_result == DialogResult::Cancel && m_cancelAction)
        platform::Dispatcher::post(m_cancelAction);
}

} // namespace Karvello::Ui
