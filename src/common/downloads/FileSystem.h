#pragma once

#include <optional>
#include <string>
#include <vector>

namespace zd {

/// Tells which files are stored already.
struct FileSystem {
    /// The names in a folder below the app path, sorted by their bytes. A missing folder is made. None when the folder
    /// is empty or outside the app path.
    static std::optional<std::vector<std::string>> getFolderContent(const std::string& appPath,
                                                                    const std::string& folder);
};

} // namespace zd
