#pragma once

#include "platform/SafeWrite.h"

#include <QString>

#include <memory>
#include <stop_token>

namespace Karvello::Ui {

// The archive of an installation folder is written through the safe-write routine: the entries go into
// a temporary beside the file the user chose, which starts as a copy of what that file holds, and only
// a commit puts it in the file's place. A failure or a killed process leaves the chosen file as it was,
// with every entry it held. A token set during the copy throws platform::OperationCanceledError, the
// temporary going with it. Blocking; for a worker.
std::unique_ptr<platform::AtomicFile> prepareInstallationArchive(const QString& chosenFile,
                                                                 std::stop_token cancellationToken);

} // namespace Karvello::Ui
