#pragma once

#include "ui/kit/Commands.h"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <concepts>
#include <cstddef>
#include <functional>
#include <optional>
#include <type_traits>

namespace kit {
class DelegateCommand;
}

namespace Karvello::Ui {

// What the busy overlay's cancel button runs: a command object (kit::DelegateCommand or
// OrvHelper::Handlers::CommandHandler, run through its execute, which asks its can-execute test
// first), a function, or nothing (no cancel button).
class BusyCancel {
public:
    BusyCancel() = default;
    BusyCancel(std::nullptr_t) {}
    BusyCancel(QObject* command) : m_command(command), m_given(command != nullptr) {}
    template <typename Function>
        requires std::invocable<Function&> && (!std::is_pointer_v<Function>)
    BusyCancel(Function function) : m_function(std::move(function)),
                                    m_given(static_cast<bool>(m_function))
    {}

    bool given() const { return m_given; }
    QObject* command() const { return m_command; }
    const std::function<void()>& function() const { return m_function; }

private:
    QPointer<QObject> m_command;
    std::function<void()> m_function;
    bool m_given = false;
};

// The busy overlay: blocks the interface during a long operation and shows a text, a sub-text, a
// progress ring or bar, a do-not-leave note and, when there is a cancel command, a cancel button.
// One view is the modal content while it is shown; Back cannot close it.
class Busy : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(BusyState)
    QML_UNCREATABLE("The busy overlay is shown through Busy::SetBusy.")
    Q_PROPERTY(QString busyText READ BusyText NOTIFY busyTextChanged)
    Q_PROPERTY(QString subText READ SubText NOTIFY subTextChanged)
    Q_PROPERTY(bool subTextVisible READ subTextVisible NOTIFY subTextChanged)
    Q_PROPERTY(bool isBusy READ IsBusy NOTIFY isBusyChanged)
    Q_PROPERTY(QObject* cancelCommand READ CancelCommand NOTIFY cancelCommandChanged)
    Q_PROPERTY(bool cancelVisible READ cancelVisible NOTIFY cancelCommandChanged)
    Q_PROPERTY(QColor modalBackground READ ModalBackground NOTIFY modalBackgroundChanged)
    Q_PROPERTY(bool ringVisible READ ringVisible NOTIFY indicatorChanged)
    Q_PROPERTY(bool ringActive READ ringActive NOTIFY indicatorChanged)
    Q_PROPERTY(bool barVisible READ barVisible NOTIFY indicatorChanged)
    Q_PROPERTY(double progressValue READ progressValue NOTIFY indicatorChanged)
    Q_PROPERTY(bool doNotLeaveVisible READ doNotLeaveVisible NOTIFY doNotLeaveVisibleChanged)
public:
    // Shows (busy) or takes down the overlay. Any thread; the change is queued to the interface
    // thread in call order and this returns at once. While busy, a call updates the texts, the bar
    // (a progress value from 0 to 1; none shows the ring instead) and the cancel button. A null text
    // shows as empty. backColor, once given, stays this view's background; without one a view that is
    // not yet busy takes App::DefaultModalBackground().
    static void SetBusy(bool busy, const QString& text, const QString& subText, BusyCancel cancelCommand,
                        std::optional<double> ProgressValue, std::optional<QColor> backColor, bool showDoNotLeave);
    // The overlay with text alone (and the do-not-leave note), and taking it down.
    static void Raise(const QString& text);
    static void Lower();
    // The overlay with the text of "Loading", without a cancel button, for as long as the guard lives.
    static kit::ScopedFlag WhileLoading();
    // Takes the overlay down when, by the time the queue reaches this, it is what the modal layer
    // shows; a text dialog shown instead stays as it is.
    static void TakeDownIfShown();
    // The busy overlay is the modal content and up. Interface thread.
    static bool IsShown();

    QString BusyText() const { return m_busyText; }
    QString SubText() const { return m_subText; }
    bool subTextVisible() const { return !m_subText.isEmpty(); }
    bool IsBusy() const { return m_isBusy; }
    QObject* CancelCommand() const { return m_cancelCommand; }
    bool cancelVisible() const { return m_cancelVisible; }
    QColor ModalBackground() const { return m_background; }
    bool ringVisible() const { return m_ringVisible; }
    bool ringActive() const { return m_ringActive; }
    bool barVisible() const { return m_barVisible; }
    double progressValue() const { return m_progressValue; }
    bool doNotLeaveVisible() const { return m_doNotLeaveVisible; }

    // The cancel button: runs the cancel command when there is one and it can execute.
    Q_INVOKABLE void bCancel_Click();

signals:
    void busyTextChanged();
    void subTextChanged();
    void isBusyChanged();
    void cancelCommandChanged();
    void modalBackgroundChanged();
    void indicatorChanged();
    void doNotLeaveVisibleChanged();

private:
    struct Request {
        bool busy;
        QString text;
        QString subText;
        BusyCancel cancel;
        std::optional<double> progress;
        std::optional<QColor> backColor;
        bool showDoNotLeave;
    };

    explicit Busy(QObject* parent = nullptr) : QObject(parent) {}
    static void apply(const Request& request);
    void showIndicator(std::optional<double> progress);
    void setCancel(const BusyCancel& cancel);

    QString m_busyText = QStringLiteral("Please wait...");
    QString m_subText;
    bool m_isBusy = false;
    QPointer<QObject> m_cancelCommand;
    // The command made for a cancel function, owned by this view.
    QPointer<kit::DelegateCommand> m_ownCommand;
    bool m_cancelVisible = false;
    QColor m_background;
    bool m_ringVisible = true;
    bool m_ringActive = false;
    bool m_barVisible = false;
    double m_progressValue = 0;
    bool m_doNotLeaveVisible = false;
};

} // namespace Karvello::Ui
