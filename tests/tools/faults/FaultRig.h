#pragma once

// A copy of the sample phone with a backup folder, and the driver run on it under faults: killed at
// one of its calls that change files, or with a limit on the size of the files it writes.
#include "support/FileTree.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <QStringList>

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace faults {

using json = nlohmann::ordered_json;
using testing_support::FileTree;

struct DriveRun {
    int exitCode = -1;
    bool killed = false;  // ended by SIGKILL
    bool crashed = false; // ended by any other signal
    bool paused = false;  // reached the pause point
    std::string output;
    std::string errors;
    json parsed() const;
};

struct Faults {
    long killAt = 0; // the call (from 1) before which the process dies; 0: none
    std::optional<std::filesystem::path> callLog;
    std::optional<long long> fileSizeLimit;      // bytes; writes beyond fail with EFBIG
    long pauseAt = 0;                            // the call (from 1) before which the process waits
    std::function<void()> whilePaused;           // run while it waits there
    std::optional<unsigned long long> freeBytes; // what the file systems report free
};

// The number of the first call of that kind (a letter of the call log) in `log`, 0 when none.
long firstCall(const std::string& log, char kind);

// Kill points for a run whose calls are `log` (one letter each), at most about `budget`: every rename
// from both sides, the first and the last call and write, and as many of the others as fit, spread.
std::vector<long> killPoints(const std::string& log, std::size_t budget = 40);

class FaultRig {
public:
    FaultRig();

    const std::filesystem::path& phone() const { return m_phone; }
    const std::filesystem::path& backups() const { return m_backups; }
    const std::filesystem::path& temp() const { return m_temp; }
    QString backupsArg() const { return QString::fromStdString(m_backups.string()); }
    QString setArg() const;

    DriveRun drive(const QStringList& args, const Faults& faults = {}) const;
    // The calls of one uninterrupted run, which must succeed.
    std::string callLog(const QStringList& args) const;

    // The family name of the installed application of that display name.
    QString family(const char* displayName) const;
    // Its data folder in this copy of the phone.
    std::filesystem::path dataFolder(const QString& family) const;

    // The backups listed for a family, by name; the listing must succeed, each name once.
    std::vector<std::string> listed(const QString& family) const;
    // Restores the backup into the data folder and returns what the folder then holds; std::nullopt
    // when the restore failed.
    std::optional<FileTree> restored(const QString& family, const std::string& name) const;

    // What the backup folder holds, with the temporaries of the safe-write routine reduced to their
    // plain names (content left out), for telling states apart; of one top folder when given.
    std::string backupState(const std::string& top = {}) const;
    // The name of the family's own folder in the backup folder.
    std::string backupFolderOf(const QString& family) const;
    // The paths of the safe-write routine's temporaries below the backup folder.
    std::vector<std::string> temporaries() const;

    // Makes the data folder hold exactly `tree`.
    void setData(const QString& family, const FileTree& tree) const;
    // Puts the backup folder back as it was at `saved`.
    void resetBackups(const std::filesystem::path& saved) const;
    void saveBackups(const std::filesystem::path& to) const;

private:
    testing_support::TempDir m_work;
    std::filesystem::path m_phone;
    std::filesystem::path m_backups;
    std::filesystem::path m_temp;
    mutable std::map<QString, std::filesystem::path> m_dataFolders;
};

std::string readFile(const std::filesystem::path& path);
void writeFile(const std::filesystem::path& path, const std::string& content);

// Every item below `root`, with the content of files, for before-and-after checks of a whole tree;
// a link is "name@" with its target.
FileTree wholeTree(const std::filesystem::path& root);

// Whether `got` is `want`, told by the names that differ rather than by whole contents.
::testing::AssertionResult sameTree(const std::optional<FileTree>& got, const FileTree& want);

} // namespace faults
