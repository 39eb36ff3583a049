#pragma once

// Times in files are counts of 100 ns ticks since 0001-01-01 UTC; the host counts from 1970.

#include <QtGlobal>

#include <ctime>

namespace platform::ticks {

inline constexpr qint64 kUnixEpochSeconds = 62135596800; // from 0001-01-01 to 1970-01-01
inline constexpr qint64 kPerSecond = 10'000'000;

inline qint64 fromUnix(qint64 seconds, qint64 nanoseconds = 0)
{
    return (seconds + kUnixEpochSeconds) * kPerSecond + nanoseconds / 100;
}

inline timespec toUnix(qint64 ticks)
{
    qint64 seconds = ticks / kPerSecond - kUnixEpochSeconds;
    qint64 rest = ticks % kPerSecond;
    if (rest < 0) {
        rest += kPerSecond;
        --seconds;
    }
    return {time_t(seconds), long(rest * 100)};
}

} // namespace platform::ticks
