/*
 * Sorts the device by words found in the host's system and manufacturer texts, then derives the
 * screen size and art scale from that. The order matters: the device decides playingOnComputer,
 * which decides whether the stage or the host's screen is measured, and the scales follow from
 * that size.
 */
#include "common/model/CapabilityUtility.h"

#include "common/model/LayoutConsts.h"
#include "common/tools/QLLogger.h"
#include "platform/host/Application.h"

#include <algorithm>
#include <cctype>

namespace zd {
namespace {

/// The one screen whose system bar is known to take a strip of it.
constexpr int BARRED_SCREEN_WIDTH = 1280;
constexpr int BARRED_SCREEN_HEIGHT = 800;

bool mentions(std::string_view text, std::string_view word) {
    return text.find(word) != std::string_view::npos;
}

std::string_view iosDevice(const std::string& os) {
    constexpr std::string_view FIRST_IPAD = "iPad1";
    // When the name ends the text, the index equals the string's size, where a std::string holds a
    // null character. That is no digit, so the device counts as a first iPad.
    const size_t found = os.find(FIRST_IPAD);
    // "iPad13" is no first-generation iPad.
    if (found != std::string::npos && !std::isdigit(static_cast<unsigned char>(os[found + FIRST_IPAD.size()])))
        return CapabilityUtility::DEVICE_IPAD1;
    return mentions(os, "iPad") ? CapabilityUtility::DEVICE_IPAD2 : CapabilityUtility::DEVICE_IPHONE;
}

} // namespace

CapabilityObject CapabilityUtility::determineCapabilities(int stageWidth, int stageHeight) {
    const DeviceFacts& facts = Application::getInstance().device;
    CapabilityObject found;
    if (mentions(facts.os, "iPhone")) {
        found.os = IOS;
        found.device = iosDevice(facts.os);
    } else if (mentions(facts.os, "Mac OS")) {
        found.os = MAC_OS;
        found.device = DEVICE_MAC_COMPUTER;
    } else if (mentions(facts.os, "Linux")) {
        found.os = LINUX;
        // Android is told from a desktop Linux by the manufacturer only, as both come through this
        // branch.
        found.device = mentions(facts.manufacturer, "Android") ? DEVICE_ANDROID : DEVICE_LINUX_COMPUTER;
    } else if (mentions(facts.os, "Windows")) {
        found.os = WINDOWS;
        found.device = DEVICE_WINDOWS_COMPUTER;
    } else {
        QLLogger::switchNotFound(found.os, "os");
    }

    found.playingOnComputer = found.os != IOS && found.device != DEVICE_ANDROID;
    int width = stageWidth;
    int height = stageHeight;
    if (!found.playingOnComputer) {
        // The longer side is taken as the width, so a device held upright still gets its landscape
        // size.
        width = std::max(facts.screenWidth, facts.screenHeight);
        height = std::min(facts.screenWidth, facts.screenHeight);
        if (width == BARRED_SCREEN_WIDTH && height == BARRED_SCREEN_HEIGHT)
            height -= LayoutConsts::ANDROID_SYSTEM_BAR_HEIGHT;
    }

    found.screenResolutionX = width;
    found.screenResolutionY = height;
    found.yScaleAmount = static_cast<double>(height) / LayoutConsts::ORIG_ARTWORK_Y_RES;
    // The larger of the two scales wins, so that no edge stays bare. Were the art 1000 by 500, a
    // screen of 1200 by 500 would give 1.2, and one of 900 by 500 would give 1, with the art wider
    // than the screen.
    const bool widthGoverns = LayoutConsts::ORIG_ARTWORK_X_RES * found.yScaleAmount < width;
    found.scaleAmount =
        widthGoverns ? static_cast<double>(width) / LayoutConsts::ORIG_ARTWORK_X_RES : found.yScaleAmount;
    return found;
}

} // namespace zd
