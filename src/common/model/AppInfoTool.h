#pragma once

#include <optional>
#include <string>

namespace zd {

/// The installed app's version and cache folder, each absent where the host has none.
struct AppInfo {
    std::optional<std::string> appVersionNumber;
    std::optional<std::string> appVersionLabel;
    std::optional<std::string> appPath;
};

/// Asks the host about the installed app.
struct AppInfoTool {
    static AppInfo getAppInfo();
};

} // namespace zd
