/*
 * Keeps the installed pickers in an atomic pointer that does not own them; the two file dialogs
 * answer none unless an implementation overrides them.
 */
#include "Pickers.h"

#include <atomic>

namespace platform {

namespace {
std::atomic<Pickers*> installed{nullptr};
} // namespace

QCoro::Task<std::optional<QString>> Pickers::pickSaveFile(FileSavePickerSettings)
{
    co_return std::nullopt;
}

QCoro::Task<std::optional<QString>> Pickers::pickSingleFile(FileOpenPickerSettings)
{
    co_return std::nullopt;
}

Pickers* Pickers::current()
{
    return installed.load();
}

void Pickers::setCurrent(Pickers* pickers)
{
    installed.store(pickers);
}

} // namespace platform
