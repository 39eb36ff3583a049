#pragma once

#include "library/helpers/TaskHelper.h"

namespace testing_support {

// Runs the task to its end; its value, or its error raised. Tests wait for coroutines this way, never
// with QCoro::waitFor, which waits for ever on a task that fails.
template <typename T> T wait(QCoro::Task<T> task)
{
    return OrvHelper::TaskHelper::WaitFor(std::move(task));
}

} // namespace testing_support
