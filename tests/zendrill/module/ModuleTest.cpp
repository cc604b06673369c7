/*
 * Supplies what the module's tests share: a loopback server, a module on the stage with pipes both
 * ways, and helpers that play, skip ahead and read back what happened. The constructor points the
 * configuration at the server, and start() then clears the game record, adds the module and boots
 * it. Messages from the module collect in a list, while tracked actions and requests are read from
 * the console and the server.
 */
#include "zendrill/module/ModuleTest.h"

#include "common/tools/PipeAwareModuleConsts.h"
#include "zendrill/model/ZDConfig.h"
#include "zendrill/module/core/ZendrillModuleFacade.h"

#include <fmt/core.h>

namespace zd {

ModuleTest::ModuleTest() {
    ZDConfig::getInstance().useServer(server.url());
    server.on("/api/games", {.body = fmt::format(R"({{"id": 41, "letters": "{}"}})", SERVER_LETTERS)});
    // Other paths get an empty JSON object, so a request that a test does not care about still has
    // an answer that parses.
    server.otherwise([](const auto&) { return LoopbackServer::Answer{.body = "{}"}; });
}

void ModuleTest::configureFinal() {
    record().setBuildType(ZendrillVO::GRAND_FINAL_BUILD);
    record().grandFinalRoundName = "Grand Final";
    record().grandFinalGameIndex = 1;
    ZDConfig::getInstance().adminCode = "FEED";
}

void ModuleTest::addModule() {
    stage().removeChildren();
    root = stage().addChild(make<ZendrillModule>());
    const auto fromModule = make<Pipe>();
    // Connected before the module gets the pipe, so a message sent as soon as it is attached is
    // kept too.
    fromModule->connect(make<PipeListener>(this, [this](const PipeMessage& message) { sent.push_back(message.type); }));
    root->acceptOutputPipe(PipeAwareModuleConsts::MODULE_TO_SHELL_PIPE, fromModule);
    // Kept as a member because sendToModule() writes to it later; adding another module replaces
    // it.
    _toModule = make<Pipe>();
    root->acceptInputPipe(PipeAwareModuleConsts::SHELL_TO_MODULE_PIPE, _toModule);
}

void ModuleTest::start(Parameters parameters) {
    // insert leaves existing keys alone, so these are defaults: a test that passes its own
    // gameLength keeps it.
    parameters.insert({{"baseURL", ""}, {"gameLength", "1"}, {"userId", "7"}});
    // As a page or a launcher does, so that this is a new game and not the last one laid out again.
    record().resetVO();
    addModule();
    root->initFromBrowserPreloader(parameters);
}

void ModuleTest::playToEnd() {
    clickArt(START_BUTTON);
    waitForArt(CONTINUE_BUTTON);
    runFor(Seconds(2.2));
}

void ModuleTest::jumpToEnd(Texts words, int points) {
    // The start button shows that the module has finished loading its game; results written
    // earlier could be lost to the start-up.
    waitForArt(START_BUTTON);
    // The results have to be in the record before the end view is asked for.
    record().populateGameOverData({}, std::move(words), points);
    ZendrillModuleFacade::getInstance().sendNotification(ZendrillModuleFacade::LOAD_END_VIEW);
}

void ModuleTest::sendToModule(std::string_view type, Body body) {
    const Turn turn;
    _toModule->write({.type = std::string(type), .body = std::move(body)});
}

int ModuleTest::exits() const {
    return static_cast<int>(std::count(sent.begin(), sent.end(), PipeAwareModuleConsts::M2S_EXIT_ZENDRILL_MODULE));
}

DisplayObject& ModuleTest::waitForArt(std::string_view prefix) {
    // Gives up after ten times FRAME_RATE frames, so art that never appears ends the test with its
    // name and not in an endless loop.
    for (int frame = 0; frame < 10 * Clock::FRAME_RATE; ++frame) {
        if (DisplayObject* found = findArt(prefix)) return *found;
        runFrames(1);
    }
    throw std::runtime_error(std::string(prefix) + " never showed");
}

void ModuleTest::clickArt(std::string_view prefix) {
    click(waitForArt(prefix));
    // Gives the module a frame to react before the caller goes on.
    runFrames(1);
}

ModuleTest::Texts ModuleTest::tracked() const {
    constexpr std::string_view BEFORE_ACTION = "category: Authenticated, action: ";
    Texts actions;
    for (size_t at = console.find(BEFORE_ACTION); at != std::string::npos; at = console.find(BEFORE_ACTION, at)) {
        // Moves past the marker, so the next search cannot find the same one. From "action: Game
        // Start]" this keeps "Game Start", up to the bracket.
        at += BEFORE_ACTION.size();
        actions.push_back(console.substr(at, console.find(']', at) - at));
    }
    return actions;
}

ModuleTest::Texts ModuleTest::requestedPaths() const {
    Texts paths;
    for (const auto& request : server.requests()) paths.push_back(request.path);
    return paths;
}

} // namespace zd
