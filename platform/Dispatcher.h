#pragma once

#include <functional>

namespace platform::Dispatcher {

// Runs work on the interface thread (the thread of the application object), after what is queued
// there already. Safe from any thread; returns at once.
void post(std::function<void()> work);

// True on the interface thread.
bool onInterfaceThread();

}  // namespace platform::Dispatcher
