#pragma once

#include <filesystem>

namespace testing_support {

// A folder that refuses new files while the guard lives, to root as well (through the immutable flag).
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(std::filesystem::path folder);
    ~ReadOnlyFolder();
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;
    // Whether the folder does refuse a new file.
    bool holds() const;

private:
    std::filesystem::path m_folder;
    bool m_immutable = false;
};

} // namespace testing_support
