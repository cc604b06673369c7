/*
 * Takes one game's display from start-up to its end view. Page parameters fill the shared records
 * first; startupDataProcessComplete() then logs them, shows the loading screen and asks for the
 * letters. The start and game screens are made together, and the start screen is dropped when play
 * begins, when the end view comes or when the module is cleared.
 */
#include "zendrill/module/core/ZendrillModule.h"

#include "common/model/NetworkStatusVO.h"
#include "common/model/QLTracker.h"
#include "common/tools/ChunkLoader.h"
#include "common/tools/QLLogger.h"
#include "common/ui/text/FontHolders.h"
#include "platform/display/Stage.h"
#include "zendrill/model/ZDConfig.h"
#include "zendrill/model/ZDTrackEvents.h"
#include "zendrill/model/ZendrillVO.h"
#include "zendrill/module/core/PageSettings.h"
#include "zendrill/module/core/ZendrillModuleFacade.h"
#include "zendrill/module/screens/LoadingScreen.h"
#include "zendrill/module/screens/ZDEndView.h"
#include "zendrill/module/screens/ZDStartView.h"
#include "zendrill/module/screens/Zendrill.h"

#include <fmt/core.h>

namespace zd {
namespace {

void logSetUp() {
    const bool online = FlashVarsVO::getInstance().internetConnectionAllowed;
    QLLogger::smallBreak();
    QLLogger::debug("ZD Build Type: " + ZendrillVO::getInstance().buildType());
    QLLogger::debug(fmt::format("Allowed Online: {}", online));
    QLLogger::debug("ZD Host: " + (online ? ZDConfig::getInstance().competitionServer.current() : "Offline"));
    QLLogger::smallBreak();
}

} // namespace

void ZendrillModule::loadFonts() {
    QLModule::loadFonts();
    ZendrillModuleFonts{};
}

void ZendrillModule::setupFacade() {
    // Every game uses the same key, so the last game's core has to go before getInstance() is
    // called, or this game could be handed the old one.
    Facade::removeCore(ZendrillModuleFacade::FACADE_KEY);
    _facade = &ZendrillModuleFacade::getInstance();
    _facade->startup(*this);
}

void ZendrillModule::initFromBrowserPreloader(const PageParameters& parameters) {
    if (!parameters.contains("baseURL")) return QLLogger::debug("No page parameters found. Waiting for start-up data.");
    htmlLoad = true;
    // These records must be filled before startupDataProcessComplete(), which reads practice mode
    // and the server's host.
    applyPageSettings(parameters);
    // A page has no connectivity probe, whose answer every call would otherwise wait for.
    NetworkStatusVO::getInstance().assumeOnline();
    const Stage& screen = Stage::getInstance();
    FlashVarsVO::getInstance().populateVO(
        {.lobbyName = lobbyName(),
         .capabilities = CapabilityUtility::determineCapabilities(screen.stageWidth(), screen.stageHeight()),
         .browserVersionLabel = "zendrill"});
    startupDataProcessComplete();
}

void ZendrillModule::startupDataProcessComplete() {
    logSetUp();
    const ZendrillVO& record = ZendrillVO::getInstance();
    // A game laid out again is still the same game, so its start is not tracked a second time.
    if (!record.practiceMode && record.isRegularBuild() && !record.isRelayout)
        QLTracker::trackEvent(ZDAuthenticatedEvent(ZDAuthenticatedEvent::GAME_START));
    QLModule::startupDataProcessComplete();
    _loadingScreen = make<LoadingScreen>();
    // Index 0 puts the loading screen behind everything else, so that later screens cover it.
    addChildAt(_loadingScreen, 0);
    sendLobbyEvent(LOAD_GAME_ID_AND_LETTERS);
}

// Needs the loading screen, and so may be called only after startupDataProcessComplete().
void ZendrillModule::updateLoadingText(std::string_view message) {
    _loadingScreen->showStep(message);
}

void ZendrillModule::createZendrillView() {
    _startView = curViewHolder->addChild(make<ZDStartView>());
    _startView->setVisible(false);

    const auto game = make<Zendrill>();
    // From then on the loading screen is covered, and drawing it would only cost time.
    game->addEventListener(ChunkLoader::ALL_CHUNKS_FINISHED_LOADING, this,
                           [this] { _loadingScreen->setVisible(false); });
    // The listener is attached before the view is put up, so that a build finishing early is not
    // missed.
    createCurView(game);
    game->setVisible(false);
    // The start screen was added first and would lie underneath; the swap brings it above the
    // game.
    curViewHolder->swapChildren(*_startView, *game);
}

void ZendrillModule::createEndView() {
    clearStartView();
    createCurView(make<ZDEndView>());
}

bool ZendrillModule::showsEndView() const {
    return curView() && curView()->viewName() == ZDEndView::VIEW_NAME;
}

void ZendrillModule::clearStartView() {
    if (!_startView) return;
    // The member is null before the view leaves the display, so startView() no longer gives it
    // out, while the exchanged pointer keeps it alive until the removal is done. A second call
    // does nothing, which lets createEndView() and clearModule() both call this freely.
    std::exchange(_startView, nullptr)->removeFromParent();
    sendLobbyEvent(CLEAR_START_VIEW_MEDIATOR);
}

void ZendrillModule::clearModule() {
    // The start view goes while the core may still be there to receive the event that clears its
    // mediator.
    clearStartView();
    // The key may belong to a later game's core by now.
    if (_facade) Facade::removeCore(ZendrillModuleFacade::FACADE_KEY);
}

} // namespace zd
