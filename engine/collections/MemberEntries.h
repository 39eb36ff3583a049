#pragma once

#include "platform/Storage.h"

#include <QString>
#include <QStringList>

// A member's entries in a collection's archive: everything under its top folder's prefix ("<folder>/"),
// the top folder's own directory entry included. Blocking; errors are platform::Error naming the archive.
namespace Karvello::MemberEntries {

// Removes every entry under prefix; the archive is rewritten through the safe-write routine, so the
// old one stands until the new one is in place. False when there was none.
bool removeAll(const platform::StorageFile& zipFile, const QString& prefix);

// Removes every entry that lies under none of the prefixes (ignoring case): those of a member being
// deleted, and those that an earlier run or deletion left of applications the description does not
// list. Rewritten as removeAll is. False when there was none.
bool keepOnly(const platform::StorageFile& zipFile, const QStringList& prefixes);

// Adds the directory entry prefix when nothing lies under it, so that a member whose data folder gave
// no entry is still present.
void ensurePresent(const platform::StorageFile& zipFile, const QString& prefix);

// Throws Corrupt unless the archive opens and holds an entry under each prefix.
void checkHolds(const platform::StorageFile& zipFile, const QStringList& prefixes);

} // namespace Karvello::MemberEntries
