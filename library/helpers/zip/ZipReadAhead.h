#pragma once

#include "platform/Storage.h"

#include <condition_variable>
#include <cstddef>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace OrvHelper::ZipHelper {

// Reads a folder's small files on a few threads ahead of the one that adds them to an archive, which
// otherwise spends most of a small file's time opening, reading and timing it. Each file is read as
// AddFile reads it: its modification time, then its content to the end, with the same errors; an
// error is kept and raised when that file's turn comes, so that the files before it still go in and
// the backup fails naming it. At most a window of files is held ahead of the one taken last, none of
// them larger than a small limit, so memory stays at a few MiB whatever the folder holds.
class ZipReadAhead {
public:
    struct File {
        qint64 modified = 0; // 100 ns ticks
        std::unique_ptr<char[]> content;
        std::size_t size = 0;
    };

    // The files must outlive the object. Threads start at once.
    explicit ZipReadAhead(const std::vector<platform::StorageFile>& files);
    // Stops taking files and waits for those being read.
    ~ZipReadAhead();
    ZipReadAhead(const ZipReadAhead&) = delete;
    ZipReadAhead& operator=(const ZipReadAhead&) = delete;

    // File i, taken in order from 0: its content, or none when it is too large to be held, for the
    // caller to stream. Raises the error met reading it. A file no thread has begun yet is read here.
    std::optional<File> take(std::size_t i);

    // Folders with fewer files are read as before: starting threads would cost more than they save.
    static constexpr std::size_t kFrom = 16;

private:
    struct Slot {
        bool ready = false;
        std::optional<File> file;
        std::exception_ptr error;
    };

    void readAhead();
    Slot read(std::size_t i) const;

    const std::vector<platform::StorageFile>& m_files;
    std::vector<Slot> m_slots; // file i in slot i % size
    std::mutex m_lock;
    std::condition_variable m_readied;
    std::condition_variable m_roomMade;
    std::size_t m_next = 0;  // the first file no thread has begun
    std::size_t m_taken = 0; // the files taken so far
    std::size_t m_waitingForRoom = 0;
    bool m_stopping = false;
    std::vector<std::jthread> m_threads;
};

} // namespace OrvHelper::ZipHelper
