#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace testing_support {

// Every file below a folder with its content, and every folder with "/" after its name, by path
// relative to the folder.
using FileTree = std::map<std::string, std::string>;
FileTree fileTree(const std::filesystem::path& folder);

} // namespace testing_support
