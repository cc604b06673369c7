#pragma once

#include "common/model/CapabilityUtility.h"
#include "common/tools/JsonFwd.h"
#include "platform/core/Body.h"
#include "platform/core/Singleton.h"

#include <map>

namespace zd {

/// What a display root knows as it starts.
struct LaunchParameters {
    std::optional<std::string> lobbyName;
    CapabilityObject capabilities;
    std::optional<std::string> s3SwfURL = "";
    std::optional<std::string> browserVersionLabel;
    std::optional<std::string> appVersionNum;
    std::optional<std::string> appPath;
    std::optional<std::string> moduleElementId;
    bool isDevelopmentHTML = false;
    bool wifiOnly = false;
};

/// The launch parameters and the device's capabilities, as the first display root found them.
/// A text that was not given reads as empty.
class FlashVarsVO : public Singleton<FlashVarsVO> {
public:
    /// Only the first call stores anything, or the first after `expectNewScreen`. It also sets the scale amount of
    /// QLStaticVars.
    void populateVO(const LaunchParameters& parameters);
    /// A web page can change shape between two games, as when a tablet is turned. Its loader calls this before each
    /// game, so that the game's root fills the record for the screen as it is then, as the first root did.
    void expectNewScreen();
    bool hasNotBeenPopulatedYet() const { return _hasNotBeenPopulatedYet; }

    std::string lobbyName() const { return _launch.lobbyName.value_or(""); }
    std::string os() const { return _launch.capabilities.os.value_or(""); }
    std::string device() const { return _launch.capabilities.device.value_or(""); }
    std::string browser() const { return _launch.capabilities.browser.value_or(""); }
    int screenResolutionX() const { return _launch.capabilities.screenResolutionX; }
    int screenResolutionY() const { return _launch.capabilities.screenResolutionY; }
    double yScaleAmount() const { return _launch.capabilities.yScaleAmount; }
    bool playingOnComputer() const { return _launch.capabilities.playingOnComputer; }
    std::string s3SwfURL() const { return _launch.s3SwfURL.value_or(""); }
    std::string browserVersionLabel() const { return _launch.browserVersionLabel.value_or(""); }
    std::string appVersionNum() const { return _launch.appVersionNum.value_or(""); }
    std::string appPath() const { return _launch.appPath.value_or(""); }
    std::string moduleElementId() const { return _launch.moduleElementId.value_or(""); }
    bool isDevelopmentHTML() const { return _launch.isDevelopmentHTML; }
    bool wifiOnly() const { return _launch.wifiOnly; }

    bool isIOS() const;
    bool isIpad1() const;
    bool isAndroid() const;

    double aspectRatioToTwoDecimals() const;
    bool is4x3AspectRatio() const;
    bool isSkinnyAspectRatio() const;
    bool isFatAspectRatio() const;
    bool isGoldilocksAspectRatio() const { return !isSkinnyAspectRatio() && !isFatAspectRatio(); }
    bool isBrowserAspectRatio() const;

    /// The whole record, for error notices.
    Json getEnvironment() const;

    /// What the connectivity probe last reported.
    bool isOnline = false;
    bool internetConnectionAllowed = true;
    std::map<std::string, Body> additionalSessionDetailsObj;

private:
    friend Singleton;
    FlashVarsVO() = default;

    LaunchParameters _launch{.s3SwfURL = std::nullopt};
    bool _hasNotBeenPopulatedYet = true;
};

} // namespace zd
