/*
 * Wraps a function as a command whose flag decides whether Execute runs it.
 */
#include "CommandHandler.h"

namespace OrvHelper::Handlers {

CommandHandler::CommandHandler(std::function<void()> action, bool _canExecuteProp, QObject* parent)
    : QObject(parent),
      _action(std::move(action)),
      canExecuteProp(_canExecuteProp)
{}

void CommandHandler::setCanExecuteProp(bool value)
{
    // The flag changes before the signal, so directly connected slots read the new value.
    canExecuteProp = value;
    emit CanExecuteChanged();
}

void CommandHandler::Execute(const QVariant&)
{
    // Calling an empty std::function would throw std::bad_function_call.
    if (canExecuteProp && _action)
        _action();
}

} // namespace OrvHelper::Handlers
