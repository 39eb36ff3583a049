#include "Commands.h"

#include <QDebug>

namespace kit {

namespace {
ErrorPresenter& presenter()
{
    static ErrorPresenter current;
    return current;
}

QCoro::Task<> guarded(QCoro::Task<> task)
{
    try {
        co_await std::move(task);
    } catch (...) {
        if (presenter())
            presenter()(std::current_exception());
        else
            qWarning("An operation failed and nothing was installed to show it.");
    }
}
} // namespace

void startCommand(QCoro::Task<> task)
{
    // The guarded task runs on after its handle goes; it owns the command's task.
    guarded(std::move(task));
}

void startCommand(QCoro::Task<bool> task)
{
    startCommand([](QCoro::Task<bool> operation) -> QCoro::Task<> { co_await std::move(operation); }(std::move(task)));
}

void setErrorPresenter(ErrorPresenter presenter_)
{
    presenter() = std::move(presenter_);
}

} // namespace kit
