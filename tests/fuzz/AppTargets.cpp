/*
 * Drives the app with fuzz bytes by way of its launch address, its stored logins and the answers
 * to its web calls. For answers, the bytes pick one row of a shared table; a virtual network
 * serves them as that row's answer and gives the other rows their good ones. The call is then made
 * either straight through a proxy or by a launcher with its screens. The network has to be in
 * place before a call is made, and the clock moves on only when frames are run by hand.
 */
#include "FuzzTargets.h"
#include "common/api/QLController.h"
#include "common/api/SharedCommands.h"
#include "common/model/FlashVarsVO.h"
#include "common/model/LocalLoginStoreVO.h"
#include "common/model/NetworkStatusVO.h"
#include "platform/core/Console.h"
#include "platform/display/ImageCanvas.h"
#include "platform/display/Stage.h"
#include "platform/host/Application.h"
#include "platform/text/InputTextField.h"
#include "support/MemoryStore.h"
#include "support/VirtualNetwork.h"
#include "zendrill/api/account/ZDLoginProxy.h"
#include "zendrill/api/account/ZDMinAppVersionProxy.h"
#include "zendrill/api/account/ZDUserInfoProxy.h"
#include "zendrill/api/account/ZDUserStatusProxy.h"
#include "zendrill/api/buddies/ZDAvatarProxy.h"
#include "zendrill/api/buddies/ZDChallengeProxy.h"
#include "zendrill/api/buddies/ZDFriendProxy.h"
#include "zendrill/api/game/ZDGameProxy.h"
#include "zendrill/api/game/ZDTopScoresProxy.h"
#include "zendrill/launcher/core/NotificationBodies.h"
#include "zendrill/launcher/core/ZDLauncher.h"
#include "zendrill/launcher/core/ZDLauncherFacade.h"
#include "zendrill/model/ZDUserVO.h"
#include "zendrill/model/ZendrillVO.h"

#include <charconv>

namespace zd {
namespace {

using Notes = ZDLauncherNotifications;

// Works on the facade named Fuzz. feedProxy registers the shared commands on that same facade and
// gives its name as the lobby, so the three places must agree.
template <class P>
std::shared_ptr<P> proxy() {
    return obtainProxy<P>(Facade::obtain<Facade>("Fuzz"));
}

/// A call whose answer the app reads.
struct Call {
    // Must equal the first word of the input, so renaming a row makes inputs with the old name do
    // nothing. feedScreens also compares it with "scores" and "game".
    std::string_view name;
    // Compared with the end of the address once the query is cut off.
    std::string_view pathEnding;
    std::string_view goodAnswer;
    void (*make)();
    /// What has the launcher make the call and show the answer, if signing in is not enough.
    std::vector<std::string_view> notifications;
};

// serveAnswer returns pointers into this table and serve tells the odd call by its address, so the
// rows must stay in static storage.
const Call CALLS[] = {
    {"version", "/validate", R"({"code":"OK"})", [] { proxy<ZDMinAppVersionProxy>()->loadMinVersionNum(); }},
    {"token", "/oauth/token", R"({"access_token":"t"})", [] { proxy<ZDLoginProxy>()->login("mia", "secret"); }},
    {"user", "/tokens/setup", R"({"id":1,"currentCompetition":1,"currentRoundNumber":1})",
     [] { proxy<ZDUserInfoProxy>()->requestUserInfo(); }},
    {"status", "/user_status", R"({"friendRequests":0,"requestedChallenges":0})",
     [] { proxy<ZDUserStatusProxy>()->requestUserStatus(); }},
    {"game", "/api/games", "", [] { proxy<ZDGameProxy>()->load(); }, {Notes::LOAD_ZENDRILL_MODULE}},
    {"scores", "/top_scores", "[]", [] { proxy<ZDTopScoresProxy>()->load(); }},
    {"friends",
     "/friends",
     R"([{"id":2,"username":"leo","avatarUrl":"/1-2-3.png"}])",
     [] { proxy<ZDFriendProxy>()->getFriends("t"); },
     {Notes::SHOW_CHALLENGE_POPUP}},
    {"requests",
     "/friend_requests",
     "[]",
     [] { proxy<ZDFriendProxy>()->getFriendRequests("t"); },
     {Notes::SHOW_CHALLENGE_POPUP, Notes::LOAD_FRIEND_REQUESTS}},
    {"search",
     "/api/users/",
     "[]",
     [] { proxy<ZDFriendProxy>()->searchForFriend("t", "leo"); },
     {Notes::SHOW_CHALLENGE_POPUP, Notes::SEARCH_FOR_FRIEND}},
    {"challenges",
     "/challenges",
     "[]",
     [] { proxy<ZDChallengeProxy>()->requestChallenges(); },
     {Notes::SHOW_CHALLENGE_POPUP}},
    {"avatar", ".png", "", [] { proxy<ZDAvatarProxy>()->loadAvatar(2, "/1-2-3.png"); }, {Notes::SHOW_CHALLENGE_POPUP}},
};

/// Gives the odd call that answer, and every other its good one.
void serve(const Call* odd = nullptr, const HttpAnswer& oddAnswer = {}) {
    // Captures by value, because the network goes on using this function after serve has returned
    // and its reference parameter is gone.
    const auto answer = [=](const HttpRequest& wire) {
        // Without a question mark, find gives npos and substr keeps the whole address.
        const std::string path = wire.url.substr(0, wire.url.find('?'));
        for (const Call& call : CALLS)
            if (path.ends_with(call.pathEnding))
                return &call == odd ? oddAnswer : HttpAnswer{200, std::string(call.goodAnswer)};
        // A request that matches no row still succeeds, so it adds no failure of its own to the
        // one under test.
        return HttpAnswer{200};
    };
    VirtualNetwork::install(answer, [] { return Milliseconds(1); });
}

/// Serves the answer that the bytes describe, and gives its call; null if they name none.
const Call* serveAnswer(std::string_view bytes) {
    // For "friends 200\n[]" the space is at 7 and the line end at 11, which gives the name
    // "friends", the status 200 and the body "[]". A missing space is npos and so fails the first
    // test below; a missing line end fails the second.
    const size_t space = bytes.find(' '), lineEnd = bytes.find('\n');
    if (space >= lineEnd || lineEnd == bytes.npos) return nullptr;
    HttpAnswer answer{.body = std::string(bytes.substr(lineEnd + 1))};
    // Text that is no number, or one too large for the status, leaves the status as HttpAnswer
    // starts it, and the input is still used.
    std::from_chars(bytes.data() + space + 1, bytes.data() + lineEnd, answer.status);
    for (const Call& call : CALLS) {
        if (call.name != bytes.substr(0, space)) continue;
        serve(&call, answer);
        return &call;
    }
    return nullptr;
}

void runFrames(int count) {
    Clock& clock = Clock::getInstance();
    for (int frame = 0; frame < count; ++frame) {
        // The clock is moved before the frame is run, so whatever falls due within that frame
        // length can be handled in it.
        clock.advanceTo(clock.now() + Clock::FRAME_LENGTH);
        clock.runFrame();
    }
}

// The handler is set again after the launcher is added, so that this one is in force even if the
// launcher has set its own.
template <class Launcher>
void launch() {
    NetworkStatusVO::getInstance().assumeOnline();
    Stage::getInstance().addChild(make<Launcher>());
    abortOnUncaught();
}

/// Building a menu would take most of the time.
class MenulessLauncher : public ZDLauncher {
    void loadFirstView() override {}
};

// The exception leaves through FuzzTarget::run: the corpus test reports it as a failure, and in a
// fuzzing process nothing catches it.
void require(bool truth, const char* otherwise) {
    if (!truth) throw std::logic_error(otherwise);
}

} // namespace

// Has the launcher running before the address arrives, then signs in with whatever login the
// address filled in. An address without login details ends the run early.
void feedLaunchAddress(std::string_view bytes) {
    MemoryStore::install();
    serve();
    launch<MenulessLauncher>();
    Application::getInstance().invoke({std::string(bytes)});
    const ZendrillVO& record = ZendrillVO::getInstance();
    if (!record.loginDetailsArePrepopulated) return;
    proxy<ZDLoginProxy>()->login(record.prepopulatedUserName, record.prepopulatedPassword);
    runFrames(1);
}

void feedStoredLogins(std::string_view bytes) {
    // The bytes are stored before the login store is first asked for, so that it finds them when
    // it reads.
    MemoryStore::install()["login"] = bytes;
    LocalLoginStoreVO& store = LocalLoginStoreVO::getInstance();
    // Falls back to a fixed name, so that the steps below run even when the bytes hold no last
    // user.
    const std::string name = store.getLastUserName().value_or("mia");

    // Draws the stored name and password as text, since they may hold characters that no keyboard
    // would give.
    const auto field = make<InputTextField>();
    field->setText(name + store.getUserPassword(name).value_or(""));
    Image image(16, 16);
    ImageCanvas canvas(image);
    field->draw(canvas, {}, 1);

    // Checks a round trip: after the old entry is removed, a login that is added, saved and loaded
    // again must come back with the same password, whatever the bytes held before.
    store.deleteUser(name);
    store.addUser(name, "secret");
    store.save();
    store.load();
    require(store.getUserPassword(name) == "secret", "A login was not remembered");
}

void feedProxy(std::string_view bytes) {
    const Call* call = serveAnswer(bytes);
    if (!call) return;
    MemoryStore::install();
    // No launcher runs here, so the state that the calls draw on is filled in by hand before one
    // is made.
    FlashVarsVO::getInstance().populateVO(
        {.lobbyName = "Fuzz", .capabilities = CapabilityUtility::determineCapabilities(1024, 768)});
    NetworkStatusVO::getInstance().assumeOnline();
    registerSharedCommands(Facade::obtain<Facade>("Fuzz"));
    ZDUserVO& user = ZDUserVO::getInstance();
    user.userName = "mia";
    user.password = "secret";
    // Both numbers match the good answer of the "user" row.
    user.zdUserId = user.competitionId = 1;
    call->make();
    runFrames(1);
}

// Signs in through the launcher first, then sends the row's notifications in order, with a frame
// after each so that a popup can open before the next one addresses it. Rows without notifications
// are covered by signing in, except for the scores.
void feedScreens(std::string_view bytes) {
    constexpr int FRAMES_TO_LOAD_A_GAME = 30;
    const Call* call = serveAnswer(bytes);
    if (!call) return;
    MemoryStore::install();
    launch<ZDLauncher>();
    runFrames(3);
    Facade& launcher = ZDLauncherFacade::getInstance();
    runTurn([&] { launcher.sendNotification(Notes::LOGIN_USER, LoginDetails{"mia", "secret"}); });
    runFrames(1);
    // Loads through the launcher's own facade, not the one named Fuzz, so that the answer reaches
    // the launcher.
    if (call->name == "scores") obtainProxy<ZDTopScoresProxy>(launcher)->load();
    for (const std::string_view notification : call->notifications) {
        runTurn([&] { launcher.sendNotification(notification, std::string("leo")); });
        runFrames(1);
    }
    runFrames(call->name == "game" ? FRAMES_TO_LOAD_A_GAME : 1);
}
} // namespace zd
