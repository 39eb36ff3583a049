#pragma once

// The names of the safe-write routine's temporaries, and the sweep of those a killed process left.
//
// ".karvello-<pid>-<8 hex digits>~<name>" holds new content for <name>, or an old folder that has been
// exchanged out of the way. ".karvello-<pid>-<8 hex digits>-old~<name>" holds an old folder moved aside
// where the file system cannot exchange; should its process die before the new folder is in place,
// the sweep puts it back. <name> is cut short where the whole would exceed the file system's limit.

#include "Storage.h"

namespace platform::safewrite {

QString temporaryName(const QString& name);
QString asideName(const QString& name);

// Deletes the temporaries of processes that no longer run, and puts back an old folder that was
// left aside without a replacement. Never throws: a temporary that cannot go waits for the next sweep.
void sweep(const StorageFolder& folder) noexcept;

} // namespace platform::safewrite
