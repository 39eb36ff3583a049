#pragma once

#include "platform/Storage.h"

#include <QString>

namespace OrvHelper::StorageHelper {

// The name with every character removed that a file name may not hold: the codes 0 to 31 and
// " < > | : * ? \ /. Nothing else changes; a name made only of such characters becomes empty.
QString CleanName(const QString& name);

// Cleans the name, deletes a folder of that name with everything in it, and creates it anew. A cleaned
// name that is empty, "." or ".." is an InvalidName error before anything is touched; a file holding
// the cleaned name makes the creation fail.
platform::StorageFolder ReCreateFolder(const platform::StorageFolder& parentFolder, const QString& name);

// Cleans the name and creates the file, replacing a file of that name by an empty one. The same names
// are refused.
platform::StorageFile ReCreateFile(const platform::StorageFolder& parentFolder, const QString& name);

} // namespace OrvHelper::StorageHelper
