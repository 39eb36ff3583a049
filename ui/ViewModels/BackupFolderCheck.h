#pragma once

#include <QString>

// Whether a folder can hold the backups: it is there and takes new files.
namespace Karvello::Ui::BackupFolderCheck {

enum class Problem { None, Missing, NotWritable };

// Looks at the folder of that path and writes a file into it under a temporary name of the safe-write
// routine, which goes again at once and which no listing shows. An empty path is Missing. Blocking,
// for workers; never throws.
Problem Check(const QString& path);

} // namespace Karvello::Ui::BackupFolderCheck
