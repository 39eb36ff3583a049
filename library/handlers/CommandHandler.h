#pragma once

#include <QObject>
#include <QVariant>

#include <functional>

namespace OrvHelper::Handlers {

// A command over a function passed in: Execute() runs it on the calling thread while CanExecuteProp
// is true. Setting CanExecuteProp always emits CanExecuteChanged, also when the value stays the same.
class CommandHandler : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool CanExecuteProp READ CanExecuteProp WRITE setCanExecuteProp NOTIFY CanExecuteChanged)
public:
    CommandHandler(std::function<void()> action, bool _canExecuteProp, QObject* parent = nullptr);

    bool CanExecuteProp() const noexcept { return canExecuteProp; }
    void setCanExecuteProp(bool value);

    // The flag; the parameter is ignored.
    Q_INVOKABLE bool CanExecute(const QVariant& = {}) const { return canExecuteProp; }
    // Runs the action once when the flag is true and there is an action; the parameter is ignored.
    Q_INVOKABLE void Execute(const QVariant& parameter = {});

signals:
    void CanExecuteChanged();

private:
    std::function<void()> _action;
    bool canExecuteProp;
};

} // namespace OrvHelper::Handlers
