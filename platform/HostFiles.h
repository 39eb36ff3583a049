#pragma once

// System calls on the host's file system, shared by storage and the safe-write routine.
// Nothing here follows a link below the path it is given.

#include "Error.h"

#include <QString>

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform::host {

std::filesystem::path toHost(const QString& name);
QString fromHost(const std::filesystem::path& path);

// The shown path of `name` inside the folder shown as `parent` (phone form uses backslashes).
QString join(const QString& parent, const QString& name, bool phone);

// An Error for errno value err, as throwErrno would raise it.
Error errnoError(const QString& what, const QString& path, int err);

// Owns a file descriptor.
class Fd {
public:
    explicit Fd(int fd = -1) noexcept : m_fd(fd) {}
    ~Fd();
    Fd(Fd&& other) noexcept : m_fd(other.release()) {}
    Fd& operator=(Fd&&) = delete;
    int get() const noexcept { return m_fd; }
    int release() noexcept { return std::exchange(m_fd, -1); }
    explicit operator bool() const noexcept { return m_fd >= 0; }

private:
    int m_fd;
};

// Files and folders are items; a link, pipe, socket or device is Other, which storage treats as nothing.
enum class Kind { File, Folder, Other };

// What holds path, without following a link there; none when nothing does. Throws other errors.
std::optional<Kind> kindAt(const std::filesystem::path& path, const QString& shown);

struct Entry {
    std::string raw; // the name as the file system holds it
    QString name;
    Kind kind;
};

// Every entry of a folder but "." and "..", in no particular order.
std::vector<Entry> entries(const std::filesystem::path& folder, const QString& shown);

// The file or folder holding `name` in folder: the exact name first, then, when caseless, the first name
// in ordinal order that matches ignoring case. Links and the like are passed over.
std::optional<Entry> findEntry(const std::filesystem::path& folder, const QString& shown, const QString& name,
                               bool caseless);

// Deletes what path holds: a folder with everything in it. A link is deleted, never followed.
void removeItem(const std::filesystem::path& path, const QString& shown);
// The same, ignoring every error: for clean-up on an error path.
void removeQuietly(const std::filesystem::path& path) noexcept;

// Writes what the kernel holds of a file or a folder (not its content) to the disk.
void syncItem(const std::filesystem::path& path, const QString& shown);
// Syncs every file and folder below folder, and folder itself.
void syncTree(const std::filesystem::path& folder, const QString& shown);

} // namespace platform::host
