#pragma once

#include <QCoro/QCoroTask>

#include <exception>
#include <functional>
#include <utility>

namespace kit {

// The one way the interface starts an operation. The task runs on; an error that escapes it is handed
// to the error presenter, which shows it to the user and takes down the busy overlay and the
// status-bar indicator. Flags and buttons a command set come back through the ScopedFlag guards that
// the command holds, which an escaping error unwinds like any other exit.
void startCommand(QCoro::Task<> task);
// The same for an operation that tells whether it was carried out, which the command does not need.
void startCommand(QCoro::Task<bool> task);

// The action of a command that starts the operation and returns at once.
template <typename Operation> std::function<void()> starting(Operation operation)
{
    return [operation = std::move(operation)] { startCommand(operation()); };
}

// What shows an escaped error. The application installs its own; tests may install one of theirs.
using ErrorPresenter = std::function<void(std::exception_ptr)>;
void setErrorPresenter(ErrorPresenter presenter);

// Sets a flag for the life of a scope, and sets it back when the scope ends, by any exit.
class ScopedFlag {
public:
    ScopedFlag(std::function<void(bool)> set, bool value = true) : m_set(std::move(set)), m_value(value)
    {
        m_set(m_value);
    }
    ~ScopedFlag()
    {
        if (m_set)
            m_set(!m_value);
    }
    ScopedFlag(ScopedFlag&& other) noexcept : m_set(std::exchange(other.m_set, nullptr)), m_value(other.m_value) {}
    ScopedFlag(const ScopedFlag&) = delete;
    ScopedFlag& operator=(const ScopedFlag&) = delete;
    ScopedFlag& operator=(ScopedFlag&&) = delete;

    // Ends the guard early, leaving the flag as it is now.
    void release() { m_set = nullptr; }

private:
    std::function<void(bool)> m_set;
    bool m_value;
};

} // namespace kit
