#pragma once

#include "library/helpers/zip/ExtractionPlan.h"

#include "platform/Storage.h"
#include "platform/archive/ZipArchive.h"

#include <QString>

#include <memory>
#include <optional>
#include <stop_token>

// The two halves of a restore around its reset: the check, which refuses before anything is deleted,
// and the extraction of the very archive that was checked. Blocking.
namespace Karvello::RestorePlan {

// An archive open for reading from its check to the end of its extraction, and the plan it passed.
struct Checked {
    explicit Checked(const platform::StorageFile& zipFile);
    platform::ZipArchive archive;
    std::optional<OrvHelper::ZipHelper::ExtractionPlan> plan;
};

// Opens the archive and plans the restore of what lies under itemPath (the whole archive for an empty
// one, children only) into dataFolder as the reset will leave it; refuses, with requireEntries, an
// archive with nothing under itemPath, and a data folder whose drive lacks the room for the files
// (its free space and the files the reset deletes, against the files of the plan); and reads every
// entry, so that a damaged one is found now. Throws platform::Error naming the archive or the folder;
// a token set meanwhile throws OperationCanceledError.
std::shared_ptr<Checked> check(const platform::StorageFile& zipFile, const QString& itemPath, bool requireEntries,
                               const platform::StorageFolder& dataFolder, std::stop_token cancellationToken);

// Carries the plan out into dataFolder and closes the archive. The token stops it quietly.
void extract(Checked& checked, const platform::StorageFolder& dataFolder, std::stop_token cancellationToken);

} // namespace Karvello::RestorePlan
