/*
 * Makes a uniquely named folder under the system's temporary directory and deletes it with the
 * object.
 */
#include "support/TemporaryFolder.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace zd {

TemporaryFolder::TemporaryFolder() : _path(std::filesystem::temp_directory_path() / "zendrill-test-XXXXXX") {
    // mkdtemp replaces the X's within _path itself.
    if (!mkdtemp(_path.data())) throw std::system_error(errno, std::generic_category(), _path);
}

TemporaryFolder::~TemporaryFolder() {
    // With an error code, a failed removal does not throw from the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

std::multiset<std::string> TemporaryFolder::fileNames() const {
    // Equal names from different subfolders are each kept.
    std::multiset<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(_path))
        if (entry.is_regular_file()) names.insert(entry.path().filename());
    return names;
}

} // namespace zd
