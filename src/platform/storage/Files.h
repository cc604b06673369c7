#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zd {

/// The files of this device, by absolute path. Nothing here throws: a failure is a false, an absent or an empty answer.
struct Files {
    /// The path that `relative` names in the folder `root`. None when it leads outside, or the root is not absolute.
    static std::optional<std::string> resolveInside(const std::string& root, const std::string& relative);

    /// Also makes the missing folders above it. True if it is there afterwards.
    static bool createFolder(const std::string& path);
    /// The names of a folder's files and folders, in no order.
    static std::vector<std::string> list(const std::string& folder);

    /// None unless it is an ordinary file of at most `maxBytes`.
    static std::optional<std::string> read(const std::string& path, size_t maxBytes);
    /// Makes the file and its folder, or replaces its content.
    static bool write(const std::string& path, std::string_view bytes);
    /// Replaces a file at `to` in one step.
    static bool rename(const std::string& from, const std::string& to);
    static void remove(const std::string& path);
};

} // namespace zd
