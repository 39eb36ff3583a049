#pragma once

#include "ZipOutput.h"
#include "ZipRecords.h"

#include <QByteArray>

namespace platform::zip {

// The entry's name as stored; sets the entry's UTF-8 flag to match it.
QByteArray storedName(EntryRecord& entry);

// One central directory record; offset is the local header's as recorded.
void writeCentralRecord(ZipOutput& out, const EntryRecord& entry, const QByteArray& name, quint64 offset);

} // namespace platform::zip
