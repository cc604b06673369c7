/*
 * Keeps one record of launch parameters and device capabilities, and answers questions about
 * device and screen shape from it. populateVO logs what it is given, but stores it only while
 * _hasNotBeenPopulatedYet is set. Storing also passes the scale amount to QLStaticVars, and
 * expectNewScreen undoes both the flag and that amount. The device and shape tests calculate their
 * answers from the record at each call.
 */
#include "common/model/FlashVarsVO.h"

#include "common/model/LayoutConsts.h"
#include "common/model/QLStaticVars.h"
#include "common/tools/MathTools.h"
#include "common/tools/QLJson.h"
#include "common/tools/QLLogger.h"

#include <fmt/core.h>

namespace zd {
namespace {

// Shows the parameters as they were passed in, before populateVO adjusts or ignores them, so a
// logged value may differ from the stored one.
void logParameters(const LaunchParameters& launch, bool internetConnectionAllowed) {
    const CapabilityObject& found = launch.capabilities;
    const std::pair<std::string_view, LogValue> values[] = {
        {"lobbyName", launch.lobbyName},
        {"os", found.os},
        {"device", found.device},
        {"browser", found.browser},
        {"screenResolutionX", found.screenResolutionX},
        {"screenResolutionY", found.screenResolutionY},
        {"scaleAmount", found.scaleAmount},
        {"playingOnComputer", found.playingOnComputer},
        {"s3SwfURL", launch.s3SwfURL},
        {"browserVersionLabel", launch.browserVersionLabel},
        {"appVersionNum", launch.appVersionNum},
        {"appPath", launch.appPath},
        {"yScaleAmount", found.yScaleAmount},
        {"moduleElementId", launch.moduleElementId},
        {"isDevelopmentHTML", launch.isDevelopmentHTML},
        {"wifiOnly", launch.wifiOnly},
        {"internetConnectionAllowed", internetConnectionAllowed},
    };
    QLLogger::debug("Populating FlashVarsVO:");
    // Pads each name to 26 columns so that the values line up; the longest name has 25 letters.
    for (const auto& [name, value] : values)
        QLLogger::debug(fmt::format("{:26}= {}", name, QLJson::toText(value.json())));
}

} // namespace

void FlashVarsVO::populateVO(const LaunchParameters& parameters) {
    logParameters(parameters, internetConnectionAllowed);
    // Reads the flag and clears it in one step, so later calls skip this block until
    // expectNewScreen sets it again.
    if (std::exchange(_hasNotBeenPopulatedYet, false)) {
        _launch = parameters;
        CapabilityObject& found = _launch.capabilities;
        // Keeps the vertical scale from exceeding the overall one, whatever the caller passed in.
        found.yScaleAmount = std::min(found.yScaleAmount, found.scaleAmount);
        QLStaticVars::setScaleAmount(found.scaleAmount);
    }
    QLLogger::debug(fmt::format("Checking yScaleAmount at end of flashvars:{}", yScaleAmount()));
}

// Leaves the old record readable until the next populateVO, but the scale amount is cleared at
// once.
void FlashVarsVO::expectNewScreen() {
    _hasNotBeenPopulatedYet = true;
    QLStaticVars::clearScaleAmount();
}

bool FlashVarsVO::isIOS() const {
    return isIpad1() || device() == CapabilityUtility::DEVICE_IPAD2 || device() == CapabilityUtility::DEVICE_IPHONE;
}

bool FlashVarsVO::isIpad1() const {
    return device() == CapabilityUtility::DEVICE_IPAD1;
}

bool FlashVarsVO::isAndroid() const {
    return device() == CapabilityUtility::DEVICE_ANDROID;
}

// The rounding lets the exact comparisons below work: 1024 by 768 is 1.3333..., which becomes
// 1.33. Both sizes are 0 until a record has been stored, so ask about the shape only after
// populateVO.
double FlashVarsVO::aspectRatioToTwoDecimals() const {
    return MathTools::roundToTwoDecimals(static_cast<double>(screenResolutionX()) / screenResolutionY());
}

bool FlashVarsVO::is4x3AspectRatio() const {
    return aspectRatioToTwoDecimals() == LayoutConsts::ASPECT_RATIO_4x3;
}

bool FlashVarsVO::isSkinnyAspectRatio() const {
    return aspectRatioToTwoDecimals() <= LayoutConsts::SKINNY_ASPECT_RATIO_THRESHOLD;
}

bool FlashVarsVO::isFatAspectRatio() const {
    return aspectRatioToTwoDecimals() >= LayoutConsts::FAT_ASPECT_RATIO_THRESHOLD;
}

bool FlashVarsVO::isBrowserAspectRatio() const {
    return aspectRatioToTwoDecimals() == LayoutConsts::BROWSER_980x600_ASPECT_RATIO;
}

Json FlashVarsVO::getEnvironment() const {
    const CapabilityObject& found = _launch.capabilities;
    // Passes the optional values themselves rather than the getters' results, which would turn an
    // absent text into an empty one.
    const LogValues environment{
        {"OS", found.os},
        {"Device", found.device},
        {"Browser", found.browser},
        {"Screen Res X", found.screenResolutionX},
        {"Screen Res Y", found.screenResolutionY},
        {"Scale Amount", found.scaleAmount},
        {"PC Mode", found.playingOnComputer},
        {"S3 URL", _launch.s3SwfURL},
        {"Browser Version Label", _launch.browserVersionLabel},
        {"App Version Number", _launch.appVersionNum},
        {"App Path", _launch.appPath},
        {"Y Scale Amount", found.yScaleAmount},
        {"Populated", _hasNotBeenPopulatedYet},
        {"Module Id", _launch.moduleElementId},
        {"Dev HTML Mode", _launch.isDevelopmentHTML},
        {"Wifi Only", _launch.wifiOnly},
        {"Lobby Name", _launch.lobbyName},
    };
    return environment.json();
}

} // namespace zd
