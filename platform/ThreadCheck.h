#pragma once

// Hand-off marks for a build under the thread checker. Qt is not built for it, so the locks by which
// its thread pool and its event queue pass work between threads are invisible to it. handOver on the
// sending thread and takeOver on the receiving one, at one address, tell it that what the sender did
// before happens before what the receiver does after. Outside such a build they cost nothing.

#if defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define KARVELLO_THREAD_CHECK 1
#endif
#endif

#ifdef KARVELLO_THREAD_CHECK
#include <sanitizer/tsan_interface.h>
#endif

namespace platform::ThreadCheck {

inline void handOver([[maybe_unused]] const void* at)
{
#ifdef KARVELLO_THREAD_CHECK
    __tsan_release(const_cast<void*>(at));
#endif
}

inline void takeOver([[maybe_unused]] const void* at)
{
#ifdef KARVELLO_THREAD_CHECK
    __tsan_acquire(const_cast<void*>(at));
#endif
}

} // namespace platform::ThreadCheck
