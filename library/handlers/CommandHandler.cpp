#include "CommandHandler.h"

namespace OrvHelper::Handlers {

CommandHandler::CommandHandler(std::function<void()> action, bool canExecute, QObject* parent)
    : QObject(parent),
      m_action(std::move(action)),
      m_canExecute(canExecute)
{}

void CommandHandler::setCanExecute(bool canExecute)
{
    m_canExecute = canExecute;
    emit canExecuteChanged();
}

void CommandHandler::execute(const QVariant&)
{
    if (m_canExecute && m_action)
        m_action();
}

} // namespace OrvHelper::Handlers
