/*
 * Wraps callables as a command, bringing the constructors without a parameter down to the one that
 * stores both functions. The command does not watch its test: whoever changes the outcome has to
 * call RaiseCanExecuteChanged().
 */
#include "DelegateCommand.h"

namespace kit {

DelegateCommand::DelegateCommand(std::function<void(const QVariant&)> action,
                                 std::function<bool(const QVariant&)> canExecute, QObject* parent)
    : QObject(parent),
      m_action(std::move(action)),
      m_canExecute(std::move(canExecute))
{}

// An empty test must stay empty rather than be wrapped: the wrapper would count as a test, and
// calling the empty function inside it would throw.
DelegateCommand::DelegateCommand(std::function<void()> action, std::function<bool()> canExecute, QObject* parent)
    : DelegateCommand([action = std::move(action)](const QVariant&) { action(); },
                      canExecute ? std::function<bool(const QVariant&)>(
                                       [canExecute = std::move(canExecute)](const QVariant&) { return canExecute(); })
                                 : std::function<bool(const QVariant&)>(),
                      parent)
{}

DelegateCommand::DelegateCommand(std::function<void()> action, QObject* parent)
    : DelegateCommand(std::move(action), std::function<bool()>(), parent)
{}

bool DelegateCommand::CanExecute(const QVariant& parameter) const
{
    return !m_canExecute || m_canExecute(parameter);
}

void DelegateCommand::Execute(const QVariant& parameter)
{
    // The test is asked again here, so a caller that skipped CanExecute() is held to it too.
    if (m_action && CanExecute(parameter))
        m_action(parameter);
}

} // namespace kit
