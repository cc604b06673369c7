/*
 * Pins down how a device description becomes a capability record, and how that record feeds the
 * shared screen size, the scale and the user agent. The fixture writes made-up facts into the
 * application's device record, after which a test either asks CapabilityUtility directly or goes
 * through launch(), which fills FlashVarsVO and QLStaticVars. These are singletons and the first
 * filling holds, so each test must set its facts before it launches.
 */
#include "common/model/FlashVarsVO.h"

#include "common/model/QLStaticVars.h"
#include "common/model/UserAgentBuilderTool.h"
#include "common/tools/QLJson.h"
#include "platform/host/Application.h"
#include "platform/net/HttpClient.h"
#include "support/ModelTest.h"

namespace zd {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class FlashVarsVOTest : public ModelTest {
protected:
    // A reference, not a copy: what a test assigns here is what the code under test reads from the
    // Application.
    DeviceFacts& facts = Application::getInstance().device;
    FlashVarsVO& flashVars = FlashVarsVO::getInstance();
};

TEST_F(FlashVarsVOTest, DevicesAreToldApartByTheirDescriptions) {
    // The iPad rows guard the model match: "iPad13,1" also begins with "iPad1", so a plain prefix
    // test would take it for the first iPad. The two Linux rows differ in kind only through the
    // manufacturer, which makes one a tablet and the other a computer.
    const std::tuple<const char*, const char*, const char*, const char*, bool> cases[] = {
        {"iPhone OS 5.1 iPad1,1", "", "iOS", "deviceIPad1", false},
        {"iPhone OS 17.1 iPad13,1", "", "iOS", "deviceIPad2+", false},
        {"iPhone OS 9.3 iPad2,4", "", "iOS", "deviceIPad2+", false},
        {"iPhone OS 9.3 iPhone4,1", "", "iOS", "deviceIPhone", false},
        {"Linux 5.10", "Android Linux", "Linux", "deviceAndroid", false},
        {"Linux 6.1", "Linux", "Linux", "deviceLinuxComputer", true},
        {"Mac OS 10.15", "", "MacOS", "deviceMacComputer", true},
        {"Windows 10", "", "Windows", "deviceWindowsComputer", true},
    };
    for (const auto& [description, manufacturer, os, device, computer] : cases) {
        facts.os = description;
        facts.manufacturer = manufacturer;
        const CapabilityObject found = CapabilityUtility::determineCapabilities(800, 600);
        EXPECT_EQ(found.os, os) << description;
        EXPECT_EQ(found.device, device) << description;
        EXPECT_EQ(found.playingOnComputer, computer) << description;
        // The size passed in counts only on a computer; elsewhere the device's own screen width
        // replaces the 800.
        EXPECT_EQ(found.screenResolutionX, computer ? 800 : facts.screenWidth) << description;
    }
}

TEST_F(FlashVarsVOTest, AnUnknownSystemIsReportedAndCountsAsAComputer) {
    facts.os = "iPad OS";
    launch(2048, 1536);
    // Read before takeErrors(), which empties the list.
    EXPECT_EQ(QLJson::stringify(errors.at(0).extraParams.json()), R"({"os":null})");
    EXPECT_THAT(takeErrors(), ElementsAre("Switch not found"));
    EXPECT_TRUE(flashVars.playingOnComputer());
    // 2048 by 1536 is twice the design size of 1024 by 768, so the scale is still worked out for
    // an unrecognised system.
    EXPECT_EQ(QLStaticVars::scaleAmount(), 2);
}

TEST_F(FlashVarsVOTest, ATabletIsTakenInLandscapeLessItsSystemBar) {
    EXPECT_EQ(CapabilityUtility::determineCapabilities(1280, 800).screenResolutionY, 800);

    // The portrait size is turned to 1280 by 800 and 48 rows are taken off, leaving 752. The y
    // scale is then 752 / 768, while the common scale stays 1 because the width fits 1280 exactly.
    launch(800, 1280, Device::TOUCH);
    EXPECT_EQ(flashVars.screenResolutionX(), 1280);
    EXPECT_EQ(flashVars.screenResolutionY(), 752);
    EXPECT_EQ(flashVars.yScaleAmount(), 0.9791666666666666);
    EXPECT_EQ(QLStaticVars::scaleAmount(), 1);
    EXPECT_TRUE(flashVars.isAndroid() && !flashVars.isIOS());
    EXPECT_TRUE(flashVars.isGoldilocksAspectRatio());
}

TEST_F(FlashVarsVOTest, AspectRatiosAreCutNotRounded) {
    launch(1280, 720);
    // 1280 / 720 is 1.777..., which rounding would turn into 1.78.
    EXPECT_EQ(flashVars.aspectRatioToTwoDecimals(), 1.77);
    EXPECT_TRUE(flashVars.isFatAspectRatio());
    EXPECT_FALSE(flashVars.isSkinnyAspectRatio() || flashVars.is4x3AspectRatio() || flashVars.isBrowserAspectRatio());
}

TEST_F(FlashVarsVOTest, OnlyTheFirstFillingCountsAndItsYScaleIsCapped) {
    EXPECT_EQ(flashVars.getEnvironment()["Populated"], true);
    // The 3 handed in does not survive: both scales read 2 in the environment below. The launch
    // that follows brings 1024 by 768 and changes nothing.
    flashVars.populateVO({.lobbyName = "First",
                          .capabilities = {"Linux", "deviceLinuxComputer", {}, 2048, 1536, true, 3, 2},
                          .appVersionNum = "1.2"});
    launch(1024, 768);

    EXPECT_EQ(QLStaticVars::scaleAmount(), 2);
    EXPECT_EQ(QLJson::stringify(flashVars.getEnvironment()),
              R"({"OS":"Linux","Device":"deviceLinuxComputer","Browser":null,"Screen Res X":2048,"Screen Res Y":1536,)"
              R"("Scale Amount":2,"PC Mode":true,"S3 URL":"","Browser Version Label":null,"App Version Number":"1.2",)"
              R"("App Path":null,"Y Scale Amount":2,"Populated":false,"Module Id":null,"Dev HTML Mode":false,)"
              R"("Wifi Only":false,"Lobby Name":"First"})");
}

TEST_F(FlashVarsVOTest, AScaleThatIsNoNumberReadsOneAndOverwritingWarns) {
    // NaN counts as not set: it reads as 1, and the next value replaces it without a warning.
    // Replacing a real number does warn, but the new value is still taken.
    QLStaticVars::setScaleAmount(std::nan(""));
    EXPECT_EQ(QLStaticVars::scaleAmount(), 1);
    QLStaticVars::setScaleAmount(2);
    EXPECT_EQ(console, "");
    QLStaticVars::setScaleAmount(0.5);
    EXPECT_THAT(console,
                HasSubstr("scaleAmount has already been set, current value of 2 overwriting with new value 0.5"));
    EXPECT_EQ(QLStaticVars::scaleAmount(), 0.5);
}

TEST_F(FlashVarsVOTest, EachUserAgentCallAppendsItsBlock) {
    facts = {.os = "iPhone OS 9.3 iPad2,4",
             .runtimeVersion = "IOS 3,1,0,7",
             .brand = "Acme",
             .model = "T1",
             .androidRelease = "12",
             .appVersion = "2.0"};
    std::string& agent = HttpClient::getInstance().userAgent = "Base";

    // Android is asked first, yet its block comes last, so it is appended after the call has
    // returned; the frame run below lets that happen before the string is compared.
    UserAgentBuilderTool::android();
    UserAgentBuilderTool::ios();
    UserAgentBuilderTool::desktop();
    runFrames(1);
    // The runtime version loses its platform word and has its commas turned into dots, while the
    // iOS model is cut at its comma, so "iPad2,4" gives "iPad2".
    EXPECT_EQ(agent, "Base|browser_version:3.1.0.7,browser_name:iOS 2.0,primary_hardware_type:Tablet,"
                     "browser_rendering_engine:iPad2,os_name:iOS,os_version:9.3"
                     "|browser_version:3.1.0.7,browser_name:Desktop 2.0,primary_hardware_type:Desktop,"
                     "browser_rendering_engine:Desktop,os_name:osX,os_version:1"
                     "|browser_version:3.1.0.7,browser_name:Android 2.0,primary_hardware_type:Tablet,"
                     "browser_rendering_engine:Acme T1,os_name:Android,os_version:12");
}

} // namespace
} // namespace zd
