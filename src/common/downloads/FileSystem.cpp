/*
 * Lists a folder below the app path, making it first if need be.
 */
#include "common/downloads/FileSystem.h"

#include "platform/storage/Files.h"

#include <algorithm>

namespace zd {

std::optional<std::vector<std::string>> FileSystem::getFolderContent(const std::string& appPath,
                                                                     const std::string& folder) {
    const auto path = Files::resolveInside(appPath, folder);
    if (!path || !Files::createFolder(*path)) return std::nullopt;
    std::vector<std::string> names = Files::list(*path);
    if (names.empty()) return std::nullopt;
    // The collector looks names up by binary search, which needs them in order.
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace zd
