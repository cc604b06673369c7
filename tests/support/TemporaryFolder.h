#pragma once

#include <cstdlib>
#include <filesystem>
#include <set>
#include <system_error>

namespace zd {

/// A new, empty folder, which goes with all that is in it.
class TemporaryFolder {
public:
    TemporaryFolder() {
        if (!mkdtemp(_path.data())) throw std::system_error(errno, std::generic_category(), _path);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }

    const std::string& path() const { return _path; }

    /// The names of the files in it, at any depth.
    std::multiset<std::string> fileNames() const {
        std::multiset<std::string> names;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(_path))
            if (entry.is_regular_file()) names.insert(entry.path().filename());
        return names;
    }

private:
    std::string _path = std::filesystem::temp_directory_path() / "zendrill-test-XXXXXX";
};

} // namespace zd
