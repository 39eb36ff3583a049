#pragma once

#include "platform/Dialogs.h"
#include "ui/kit/DelegateCommand.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

namespace Karvello::Ui {

// The one-line text-input dialog of the modal layer: a title, a sub-title, the text box, OK and
// Cancel. It can clean or check the text as the user types. The outcome reaches the caller only
// through the OK function (with the final text) or the cancel function, which runs once the dialog
// has closed after a cancellation (Cancel, Escape, Back, a tap outside the box). A view is kept
// while it is the modal content and keeps its texts and background between showings.
class EditText : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(EditTextState)
    QML_UNCREATABLE("The text-input dialog is shown through EditText::Show.")
    Q_PROPERTY(QString title READ Title NOTIFY textsChanged)
    Q_PROPERTY(QString subTitle READ SubTitle NOTIFY textsChanged)
    Q_PROPERTY(QString stringOK READ String_OK NOTIFY textsChanged)
    Q_PROPERTY(QString stringCancel READ String_Cancel NOTIFY textsChanged)
    Q_PROPERTY(QString text READ Text NOTIFY textChanged)
    // What the text box holds, as this view last saw or set it.
    Q_PROPERTY(QString boxText READ boxText NOTIFY boxTextRequested)
    Q_PROPERTY(bool allowOK READ okAllowed NOTIFY allowOKChanged)
    Q_PROPERTY(QColor modalBackground READ ModalBackground NOTIFY modalBackgroundChanged)
    Q_PROPERTY(bool isVisible READ IsVisible NOTIFY IsVisibleChanged)
    Q_PROPERTY(bool editEnabled READ editEnabled NOTIFY editEnabledChanged)
    Q_PROPERTY(int inputMethodHints READ inputMethodHints NOTIFY inputMethodHintsChanged)
    Q_PROPERTY(kit::DelegateCommand* okCommand READ OkCommand CONSTANT)
    Q_PROPERTY(kit::DelegateCommand* cancelCommand READ CancelCommand CONSTANT)
public:
    enum class DialogResult { Cancel = 0, OK = 1 };

    // Handed to the text-changing function on every change of the text: it may replace the text
    // (which marks TextChanged) and decide whether OK is allowed.
    class OnTextChangingResult {
    public:
        OnTextChangingResult(QString text, bool allowOK) : AllowOK(allowOK), m_text(std::move(text)) {}
        const QString& Text() const { return m_text; }
        void setText(const QString& text)
        {
            if (text == m_text)
                return;
            m_text = text;
            m_textChanged = true;
        }
        bool TextChanged() const { return m_textChanged; }
        bool AllowOK;

    private:
        QString m_text;
        bool m_textChanged = false;
    };

    using OkAction = std::function<void(const QString&)>;
    using TextChangingAction = std::function<void(OnTextChangingResult&)>;

    // Shows the dialog with text proposed and selected. Any thread; queued to the interface thread,
    // returns at once. Every character of invalidChars is removed as it is typed or pasted, the caret
    // kept where the user typed. OK is disabled while the text is empty unless allowEmptyString, and
    // while onTextChangingAction says so. Without backColor the view's own background, else
    // App::DefaultModalBackground().
    static void Show(OkAction okAction, QList<QChar> invalidChars, QString text, QString title, QString subTitle,
                     std::optional<QColor> backColor, QString ok, QString cancel,
                     TextChangingAction onTextChangingAction, bool allowEmptyString, std::function<void()> cancelAction,
                     std::optional<platform::InputScope> inputScope);
    static void Show(OkAction okAction, QString text, QString title, QString subTitle, std::optional<QColor> backColor,
                     QString ok, QString cancel, TextChangingAction onTextChangingAction, bool allowEmptyString,
                     std::function<void()> cancelAction, std::optional<platform::InputScope> inputScope);
    // Shows this view again with its current settings. Interface thread.
    void Show();
    // Hides the dialog that is the modal content, if any. Interface thread.
    static void Hide();

    QString Title() const { return m_title; }
    QString SubTitle() const { return m_subTitle; }
    QString String_OK() const { return m_stringOK; }
    QString String_Cancel() const { return m_stringCancel; }
    // The confirmed text.
    QString Text() const { return m_text; }
    QString boxText() const { return m_boxText; }
    // Whether OK can execute now.
    bool okAllowed() const { return !m_allowOK || *m_allowOK; }
    QColor ModalBackground() const { return m_background; }
    bool IsVisible() const { return m_isVisible; }
    bool editEnabled() const { return m_editEnabled; }
    int inputMethodHints() const { return m_inputMethodHints; }
    bool AllowEmptyString() const { return m_allowEmptyString; }
    DialogResult Result() const { return m_result; }
    kit::DelegateCommand* OkCommand();
    kit::DelegateCommand* CancelCommand();

    // From the markup: the dialog is in the window; the text box changed (its text and caret); a key
    // came up in the text box; a tap landed on the area around the box.
    Q_INVOKABLE void loaded();
    Q_INVOKABLE void tbEdit_TextChanging(const QString& text, int caret);
    Q_INVOKABLE void tbEdit_KeyUp(int key);
    Q_INVOKABLE void rootPanel_Tapped();

signals:
    void textsChanged();
    void textChanged();
    void allowOKChanged();
    void modalBackgroundChanged();
    void IsVisibleChanged();
    void editEnabledChanged();
    void inputMethodHintsChanged();
    // The markup puts text into the text box and the caret at caret.
    void boxTextRequested(const QString& text, int caret);
    // The markup selects all of the text box's text and gives it the keyboard focus.
    void selectAllRequested();

private:
    struct Request {
        OkAction okAction;
        QString text;
        QString title;
        QString subTitle;
        std::optional<QColor> backColor;
        QString ok;
        QString cancel;
        TextChangingAction onTextChangingAction;
        bool allowEmptyString;
        std::function<void()> cancelAction;
        std::optional<platform::InputScope> inputScope;
    };

    explicit EditText(QObject* parent = nullptr);
    static void apply(const Request& request);
    void showAsModal();
    void checkTextChanging(int caret);
    void setAllowOK(bool allow);
    void setIsVisible(bool visible);
    void setEditEnabled(bool enabled);
    bool isModalContent() const;
    void leaveWindow();

    QString m_title;
    QString m_subTitle;
    QString m_stringOK;
    QString m_stringCancel;
    QString m_text;
    QString m_boxText;
    // None until the text was first checked.
    std::optional<bool> m_allowOK;
    QColor m_background;
    bool m_isVisible = false;
    bool m_editEnabled = true;
    bool m_loaded = false;
    int m_inputMethodHints = 0;
    bool m_allowEmptyString = false;
    OkAction m_okAction;
    std::function<void()> m_cancelAction;
    TextChangingAction m_onTextChangingAction;
    DialogResult m_result = DialogResult::Cancel;
    kit::DelegateCommand* m_okCommand = nullptr;
    kit::DelegateCommand* m_cancelCommand = nullptr;
};

} // namespace Karvello::Ui
