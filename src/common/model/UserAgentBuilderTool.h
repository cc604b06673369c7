#pragma once

#include <string_view>

namespace zd {

/// Appends a block of device and app details to the user agent of every later request.
struct UserAgentBuilderTool {
    static constexpr std::string_view TABLET = "Tablet";
    static constexpr std::string_view DESKTOP = "Desktop";

    /// Takes effect in a later turn, when the device's properties are in.
    static void android();
    static void ios();
    static void desktop();

    static void setUserAgent(std::string_view browserVersion, std::string_view browserName,
                             std::string_view hardwareType, std::string_view renderingEngine, std::string_view osName,
                             std::string_view osVersion);
};

} // namespace zd
