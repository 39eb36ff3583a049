/*
 * Walks a folder recursively into a sorted map, so that two trees can be compared as plain values.
 */
#include "FileTree.h"

#include <fstream>
#include <iterator>

namespace testing_support {

FileTree fileTree(const std::filesystem::path& folder)
{
    FileTree items;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        // A folder sub with a file a.txt gives "sub/" and "sub/a.txt".
        const std::string name = entry.path().lexically_relative(folder).generic_string();
        if (entry.is_directory()) {
            items[name + "/"] = "";
        } else {
            std::ifstream in(entry.path(), std::ios::binary);
            items[name] = std::string(std::istreambuf_iterator<char>(in), {});
        }
    }
    return items;
}

} // namespace testing_support
