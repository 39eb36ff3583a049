#pragma once

// What the fuzz targets share: the Qt application, a scratch folder of the process's own, and the
// input written to a file there for the readers that take files.

#include "platform/Storage.h"

#include <QString>

#include <cstddef>
#include <cstdint>

namespace fuzzing {

// Once per process: the core application and the scratch folder (on a memory file system where
// there is one), which holds the settings and cache folders too.
void start(int* argc, char*** argv);

// The scratch folder's path.
const QString& scratch();

// The bytes written, in place of any earlier content, to `name` in the scratch folder.
platform::StorageFile writeInput(const QString& name, const std::uint8_t* data, std::size_t size);

// An empty folder `name` in the scratch folder, its earlier content deleted.
platform::StorageFolder emptyFolder(const QString& name);

} // namespace fuzzing
