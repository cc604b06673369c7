#pragma once

#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace zd {

/// What kind of device this is, its screen in landscape, and the scale at which the art covers that screen.
struct CapabilityObject {
    std::optional<std::string> os;
    std::optional<std::string> device;
    std::optional<std::string> browser;
    int screenResolutionX = 0;
    int screenResolutionY = 0;
    bool playingOnComputer = false;
    double yScaleAmount = std::numeric_limits<double>::quiet_NaN();
    double scaleAmount = std::numeric_limits<double>::quiet_NaN();
};

/// Works out a CapabilityObject from what the host says about the device.
struct CapabilityUtility {
    static constexpr std::string_view IOS = "iOS";
    static constexpr std::string_view MAC_OS = "MacOS";
    static constexpr std::string_view WINDOWS = "Windows";
    static constexpr std::string_view LINUX = "Linux";

    static constexpr std::string_view DEVICE_ANDROID = "deviceAndroid";
    static constexpr std::string_view DEVICE_IPHONE = "deviceIPhone";
    static constexpr std::string_view DEVICE_IPAD2 = "deviceIPad2+";
    static constexpr std::string_view DEVICE_IPAD1 = "deviceIPad1";
    static constexpr std::string_view DEVICE_MAC_COMPUTER = "deviceMacComputer";
    static constexpr std::string_view DEVICE_WINDOWS_COMPUTER = "deviceWindowsComputer";
    static constexpr std::string_view DEVICE_LINUX_COMPUTER = "deviceLinuxComputer";

    /// A computer's screen is the stage. An unknown system is reported, and counts as a computer.
    static CapabilityObject determineCapabilities(int stageWidth, int stageHeight);
};

} // namespace zd
