#include "Pickers.h"

#include <atomic>

namespace platform {

namespace {
std::atomic<Pickers*> installed{nullptr};
} // namespace

Pickers* Pickers::current()
{
    return installed.load();
}

void Pickers::setCurrent(Pickers* pickers)
{
    installed.store(pickers);
}

} // namespace platform
