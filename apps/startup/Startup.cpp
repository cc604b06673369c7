/*
 * Carries the parsed options into the app's shared settings, then starts the app. `configureApp`
 * has to come first and can refuse the options by throwing; `startApp` then needs a running host.
 */
#include "startup/Startup.h"

#include "common/model/LayoutConsts.h"
#include "platform/display/Stage.h"
#include "platform/host/Application.h"
#include "zendrill/launcher/core/ZDLauncher.h"
#include "zendrill/model/ZDConfig.h"
#include "zendrill/model/ZendrillVO.h"

namespace zd {
namespace {

void configureFinal(const FinalOptions& options) {
    // Both checks come before the first write, so a refusal leaves the final's fields alone. The
    // finalist, mascot and handicap may be left out and then pass on their defaults.
    if (!options.roundName || !options.gameIndex) throw std::invalid_argument("A final needs --round and --game");
    if (ZDConfig::getInstance().adminCode.empty())
        throw std::invalid_argument("A final needs the code of its admin lock in ZENDRILL_ADMIN_CODE");
    ZendrillVO& record = ZendrillVO::getInstance();
    record.grandFinalRoundName = *options.roundName;
    record.grandFinalGameIndex = options.gameIndex;
    record.grandFinalistFirstName = options.finalist;
    record.grandFinalistMascotId = options.mascotId;
    record.grandFinalistHandicapMultiplier = options.handicap;
}

} // namespace

void configureApp(const Options& options) {
    Stage::getInstance().setShapeLimits(LayoutConsts::NARROWEST_SCREEN_SHAPE, LayoutConsts::WIDEST_SCREEN_SHAPE);
    ZDConfig& config = ZDConfig::getInstance();
    config.readEnvironment();
    // Comes after the environment has been read, so that nothing read there can replace the server
    // given as an option.
    if (options.server) config.useServer(*options.server);

    ZendrillVO& record = ZendrillVO::getInstance();
    if (options.buildType) record.setBuildType(*options.buildType);
    // Asked only once the build type is set. In other builds, a final's option that differs from
    // its default is an error: `--game 2` alone stores index 1 and is refused, while `--handicap
    // 1` equals the default and passes.
    if (record.isGrandFinalBuild())
        configureFinal(options.finalGame);
    else if (options.finalGame != FinalOptions())
        throw std::invalid_argument("The options of a final need --build-type final");
}

void startApp(const Options& options) {
    Stage::getInstance().addChild(make<ZDLauncher>());
    std::vector<std::string> arguments;
    if (options.launchAddress) arguments.push_back(*options.launchAddress);
    // Invoked even without a launch address, then with an empty list.
    Application::getInstance().invoke(std::move(arguments));
}

} // namespace zd
