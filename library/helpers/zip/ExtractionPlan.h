#pragma once

#include "platform/Storage.h"
#include "platform/archive/ZipArchive.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <stop_token>
#include <vector>

namespace OrvHelper::ZipHelper {

// What the destination holds when the plan is carried out.
enum class Destination {
    AsItIs,     // as it stands now
    AfterReset, // as a reset leaves it: its top-level folders, emptied, and its links and special files
    Source,     // it is the folder the archive was made of: every target stands there, byte for byte
    Empty,      // nothing: only the names and the paths themselves are judged
};

// One entry and where it goes inside the destination.
struct PlanStep {
    platform::ZipArchiveEntry* entry;
    QStringList folders; // from the destination down; the entry's own for a directory entry
    QString fileName;    // empty for a directory entry
};

// The one answer to what an extraction of an archive's entries into a folder will write. It maps the
// entries that UnZipToFolder takes (the whole archive for an empty itemPath, every entry under a
// directory path, with or without that directory, or the one entry a file path names) onto target
// paths, and refuses, before anything is written, what storage would refuse on the way: a component
// that NameRule.h refuses, a whole path too long, two entries landing on one path ignoring case (a
// file and a folder, two files, or one folder spelt two ways), and what the destination holds in the
// way (a folder where a file goes; a file, link or special file where a folder goes). A Source
// destination must hold every target under the very name, byte for byte, and of the same kind. The
// errors are platform::Error naming the entry and the archive, or, for a Source, the item on disk.
//
// The plan holds the archive's entries: the archive must stay open while it is used.
class ExtractionPlan {
public:
    // An empty destination (none) is judged as Empty, the paths measured from the destination's root.
    ExtractionPlan(platform::ZipArchive& archive, const QString& itemPath, bool childItemsOnly,
                   std::optional<platform::StorageFolder> destination, Destination state);

    // In archive order; an entry whose target is empty (a directory's own entry, taken without it) has none.
    const std::vector<PlanStep>& steps() const { return m_steps; }
    // True when the plan takes no entry at all, not even a directory's own.
    bool takesNothing() const { return m_selected.empty(); }
    // The bytes that the files of the plan take.
    quint64 totalLength() const { return m_totalLength; }

    // Reads every entry of the plan to its end, so that its checksum and length are tested, and opens
    // every other entry of the archive, so that its local header is tested against the directory: a
    // damaged name cannot move an entry out of the plan unseen. Throws platform::Error for a bad entry,
    // OperationCanceledError when the token is set. Blocking.
    void checkEntries(platform::ZipArchive& archive, std::stop_token cancellationToken) const;

private:
    std::vector<PlanStep> m_steps;
    std::vector<platform::ZipArchiveEntry*> m_selected; // every entry taken, those without a target too
    quint64 m_totalLength = 0;
    bool m_whole = false;
};

// A backup's last check: the entries under prefix (the whole archive for an empty one, children only)
// give sourceFolder, the folder they were made of, back exactly as it is on disk, every name byte for
// byte, and no two land on one path. Throws platform::Error naming the item on disk that an archive
// cannot give back: a name that is not UTF-8, holds '\' or ':', differs from another only in letter
// case, or a path too long.
void CheckGivesBack(platform::ZipArchive& archive, const QString& prefix, const platform::StorageFolder& sourceFolder);

// The target of the entry `fullName` for an extraction or a copy of the directory path `dir`
// (normalised, not empty): the name with the first occurrence of dir's parent removed (ignoring case)
// and, with childItemsOnly, everything up to the first "/" as well.
QString TargetName(const QString& fullName, const QString& dir, bool childItemsOnly);

} // namespace OrvHelper::ZipHelper
