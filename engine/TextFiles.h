#pragma once

#include "platform/Storage.h"

#include <QByteArray>

// Whole small files, read and written for the engine's descriptions and reports.
namespace Karvello::TextFiles {

// Every byte of the file; throws platform::Error, Corrupt for a file longer than
// StreamHelper::MaxTextLength, before anything is read.
QByteArray readAll(const platform::StorageFile& file);

// Writes content into a new, empty file; throws platform::Error.
void write(const platform::StorageFile& file, const QByteArray& content);

// Puts content in place of the file `name` in the folder through the safe-write routine: until it
// returns, the old file stands. Throws platform::Error.
platform::StorageFile writeAll(const platform::StorageFolder& folder, const QString& name, const QByteArray& content);

} // namespace Karvello::TextFiles
