#pragma once

#include <QObject>
#include <QVariant>

#include <functional>

namespace OrvHelper::Handlers {

// A command over a function passed in: execute() runs it on the calling thread while canExecute is
// true. Setting canExecute always emits canExecuteChanged, also when the value stays the same.
class CommandHandler : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool canExecute READ canExecute WRITE setCanExecute NOTIFY canExecuteChanged)
public:
    CommandHandler(std::function<void()> action, bool canExecute, QObject* parent = nullptr);

    bool canExecute() const noexcept { return m_canExecute; }
    void setCanExecute(bool canExecute);

    // Runs the action once when canExecute is true and there is an action; the parameter is ignored.
    Q_INVOKABLE void execute(const QVariant& parameter = {});

signals:
    void canExecuteChanged();

private:
    std::function<void()> m_action;
    bool m_canExecute;
};

} // namespace OrvHelper::Handlers
