/*
 * Sets up what the API tests share: a launched core, a recorder for the outcome notifications and
 * a probe driven by `online`. `ScriptedApiTest` adds a loopback server that grants a token and
 * describes user 5, and signs Mia in by filling `ZDUserVO` directly. Calls finish while frames
 * run, so `heard` and `cacheToken` settle before they return.
 */
#include "ApiTest.h"

#include "common/api/SharedCommands.h"
#include "common/tools/QLNotifications.h"
#include "support/ScriptedProbe.h"
#include "zendrill/api/ZDOAuthTokenMonitor.h"
#include "zendrill/model/ZDLauncherNotifications.h"
#include "zendrill/model/ZendrillModuleNotifications.h"

namespace zd {
namespace {

// The recorder hears these names alone, so a notification missing here stays invisible to
// `heard()`, even in tests that expect silence.
Mediator::Interests outcomesOfCalls() {
    using Shared = QLNotifications;
    using Launcher = ZDLauncherNotifications;
    using Game = ZendrillModuleNotifications;
    return {Shared::SHOW_ALERT_POPUP,
            Shared::SHOW_ERROR_POPUP,
            Shared::SHOW_RETRY_ERROR_POPUP,
            Shared::SHOW_NO_CONNECTION_POPUP,
            Shared::SHOW_NON_CLOSEABLE_POPUP,
            Shared::SHOW_SAVING_POPUP,
            Shared::HIDE_SAVING_POPUP,
            Shared::SHOW_SIGNING_IN_POPUP,
            Shared::HIDE_SIGNING_IN_POPUP,
            Launcher::CHECK_FOR_AUTO_LOGIN,
            Launcher::ZENDRILL_REQUEST_USER_INFO,
            Launcher::LOAD_MAIN_MENU,
            Launcher::LOGOUT_USER_SUCCESSFUL,
            Launcher::USER_STATUS_UPDATE,
            Launcher::SHOW_SCORES_POPUP,
            Launcher::LOADED_FRIENDS_LIST,
            Launcher::LOADED_FRIEND_REQUESTS,
            Launcher::SEARCHED_FOR_FRIEND,
            Launcher::ADDED_FRIEND_REQUEST,
            Launcher::ACCEPTED_FRIEND_REQUEST,
            Launcher::DECLINED_FRIEND_REQUEST,
            Launcher::REQUESTED_CHALLENGES,
            Launcher::LOADED_AVATAR,
            Game::GAME_ID_AND_LETTERS_ARE_READY,
            Game::GAME_ACTIVATED,
            Game::SCORE_SAVED};
}

} // namespace

ApiTest::ApiTest() : _recorder(make<NotificationRecorder>("Recorder", outcomesOfCalls())) {
    launch();
    installSecretStore();
    ZDConfig::getInstance().integrity = {7919, 4660, 1048575, 13, 101};
    // Takes the `online` member, which a test may flip while a call is under way.
    ScriptedProbe::install(online);
    registerSharedCommands(core());
    core().registerMediator(_recorder);
}

Facade& ApiTest::core() {
    return Facade::obtain<Facade>("ApiTest");
}

Texts ApiTest::heard() {
    settle();
    return _recorder->takeShort();
}

void ApiTest::playGame() {
    ZendrillVO& game = ZendrillVO::getInstance();
    game.pushToLog(WordLogEntry{"cat", 1, 4});
    // This 7 and the later 14 make the 21 given at the end; "max" with 9 beats "cat" with 4 as the
    // top word.
    game.addScore(7);
    game.pushToLog(PowerUpLogEntry{PowerUpLogEntry::Kind::GOLD, 'x'});
    game.incrementGoldTilesEarned();
    game.pushToLog(WordLogEntry{"max", 1.5, 9});
    game.addScore(14);
    game.populateGameOverData({"XAM"}, {"CAT", "MAX"}, 21);
}

ScriptedApiTest::ScriptedApiTest() {
    ZDConfig::getInstance().useServer(server.url());
    // The token goes into this JSON unescaped, which works because it holds no quote or backslash.
    server.on("/oauth/token", {200, R"({"access_token":")" + TOKEN + R"("})"});
    server.on("/tokens/setup", {200, R"({"id":5,"currentCompetition":3,"currentRoundNumber":2})"});

    ZDUserVO& user = ZDUserVO::getInstance();
    user.userName = "mia";
    user.password = PASSWORD;
    user.zdUserId = 5;
    user.competitionId = 3;
}

void ScriptedApiTest::cacheToken() {
    ZDOAuthTokenMonitor::getInstance().retrieveOAuthToken(
        "mia", PASSWORD, [](const auto&) {}, [](const TokenError& error) { ADD_FAILURE() << error.text; });
    settle();
}

std::vector<LoopbackServer::Request> ScriptedApiTest::requestsTo(const std::string& path) const {
    auto requests = server.requests();
    // Filters a copy and keeps the order of arrival, so callers can index the result while the
    // server's own record stays whole.
    std::erase_if(requests, [&path](const auto& request) { return request.path != path; });
    return requests;
}

} // namespace zd
