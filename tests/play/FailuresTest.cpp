/*
 * Fails the app's requests in many ways and checks what the player is told, that a way back to the
 * login menu remains and that no token or password is told. A table pairs each request with the
 * leg of play that causes it and with the look of its failure. The fixture brings a new student to
 * the leg's start, arms the fault, moves until it strikes, and then checks the complaint or walks
 * the moves that are left. Further tests take finished games whose save or report fails through
 * retry, cancel, logout and closing the window.
 */
#include "InProcessApp.h"
#include "support/Player.h"

#include <gmock/gmock.h>

namespace zd {
namespace {

using Fault = FaultyNetwork::Fault;
using Query = Driver::Query;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

constexpr const char* PASSWORD = "Tadpole-42";
constexpr int FRAMES_A_SECOND = 60;
// Counted in frames: 31 * 60 = 1860.
constexpr int UNTIL_A_TIME_OUT = 31 * FRAMES_A_SECOND;

constexpr const char* NO_CONNECTION = "No Internet connection detected.";
constexpr const char* LOGGED_OUT = "You are no longer logged in.";
const Query CLOCK = Driver::textWith("00:0");
const Query TIP = Driver::textWith("You have one pending");

/// The app, its server and the student whose turn it is. Every student is new, so that no try leans on an earlier one.
struct Road {
    /// Starts the app, or starts it again.
    void launch(const std::function<void(FaultyNetwork&)>& beforeLaunch = [](FaultyNetwork&) {}) {
        // `emplace` alone would build the new app, its argument, before destroying the old player,
        // so the reset keeps two apps from being alive at once.
        player.reset();
        player.emplace(std::make_unique<InProcessApp>(server, [&](FaultyNetwork& installed) {
            // The pointer is replaced with each launch, and the caller's hook gets the network as
            // it is installed, in time to arm a fault for the requests of the launch itself.
            network = &installed;
            beforeLaunch(installed);
        }));
        player->frames(1);
    }

    void nextStudent() {
        // The number goes up before anyone is enrolled, so all the people of one turn share it:
        // "mia1" meets "leo1", and the next turn has "mia2".
        ++turn;
        student = enrol("mia");
    }

    std::string nameOf(const std::string& person) const { return person + std::to_string(turn); }
    int enrol(const std::string& person) { return server.addUser(nameOf(person), PASSWORD); }

    /// Leo becomes a buddy, whose challenge waits.
    void meetLeo() {
        const int leo = enrol("leo");
        server.makeBuddies(student, leo);
        server.addGame(leo, 40, student);
    }

    /// Whether there is a popup other than the poll's tip.
    bool showsPopup() {
        // Popups are counted rather than looked for, because the tip is a notification too. The
        // tip alone gives 1 > 1, which is false, while the tip and a retry popup give 2 > 1.
        const size_t popups = player->findAll(Player::NOTIFICATION).size() + player->findAll(Player::RETRY).size();
        return popups > player->findAll(TIP).size();
    }

    /// Takes whichever way out is on offer, as often as it takes.
    void returnToLoginMenu() {
        // The bound turns a screen that cannot be left into an exception that lists its texts,
        // instead of an endless loop.
        constexpr int MOST_CLICKS = 6;
        for (int clicks = 0; clicks < MOST_CLICKS; ++clicks) {
            // Each round takes one button, with popups answered before the screens behind them are
            // left. A failure popup over an end screen therefore takes three rounds: OK, then
            // CONTINUE, then signing out from the main menu.
            if (player->shows(Player::OK)) {
                player->clickOn(Player::OK);
            } else if (player->shows(Player::CLOSE)) {
                player->clickOn(Player::CLOSE);
            } else if (player->shows(Player::CONTINUE)) {
                player->waitForResults();
                player->clickOn(Player::CONTINUE);
            } else if (player->shows(Player::PLAY)) {
                player->signOut();
            }
            // The login button is not enough by itself, since a popup's text may still be on
            // screen; then the loop goes on.
            if (player->shows(Player::LOGIN) && player->texts().empty()) return;
        }
        throw std::runtime_error("There is no way back from " + testing::PrintToString(player->texts()));
    }

    void expectNoSecretTold() {
        // Gathers the tokens known to the current network and the password, and looks for each in
        // the app's log and in the notices that reached the server.
        std::vector<std::string> secrets = network->tokens();
        secrets.push_back(PASSWORD);
        std::string told = player->log();
        for (const std::string& notice : server.notices()) told += notice;
        // The excerpt starts up to 200 characters before the hit. The `min` keeps the unsigned
        // subtraction from wrapping: a hit at 50 starts at 0, one at 1000 starts at 800.
        for (const std::string& secret : secrets)
            if (const size_t place = told.find(secret); place != std::string::npos)
                ADD_FAILURE() << "A secret is told: " << told.substr(place - std::min<size_t>(place, 200), 400);
    }

    // Declared before `player`, so that the server outlives the app that talks to it.
    StandInServer server{{.letters = "IHYEPGNWCTOLARS"}};
    std::optional<Player> player;
    // Null until the first launch, and out of date once `player` is reset, until the next launch
    // sets it again.
    FaultyNetwork* network = nullptr;
    int turn = 0;
    int student = 0;
};

/// What the player does up to the next request.
using Move = std::function<void(Road&)>;

Move click(const Query& control) {
    // The query is copied into the move, which outlives the call that made it, while the player is
    // looked up when the move runs, as a launch may have replaced it by then.
    return [control](Road& road) { road.player->clickOn(control); };
}

/// A stretch of the road, whose last move checks that it has led where it should.
struct Leg {
    // Decides what `approach` does first: restart the app, stay at the login menu, or sign the
    // student in.
    enum class From { Launch, LoginMenu, MainMenu };

    From from;
    // `walkIntoTrouble` can stop only between moves, so a check that needs the request to succeed
    // belongs in a later move than the one that sends it.
    std::vector<Move> moves;
};

void countDown(Road& road) {
    // Lets 3 * 60 = 180 frames of countdown pass before looking for the clock.
    road.player->frames(3 * FRAMES_A_SECOND);
    road.player->waitFor(CLOCK);
}

void sitOut(Road& road) {
    countDown(road);
    road.player->sitOutGame();
}

void scoreOnePoint(Road& road) {
    countDown(road);
    // The server's letters include an A, and this word makes the single point that the score
    // checks of the legs expect.
    road.player->playWord("A");
    road.player->sitOutGame();
}

void openBuddies(Road& road) {
    // Leo's challenge is added when the student is already signed in, so no tip about it has to be
    // answered at the sign-in.
    road.meetLeo();
    road.player->clickOn(Player::CHALLENGE);
}

void openRequests(Road& road) {
    road.server.invite(road.enrol("zara"), road.student);
    road.player->clickOn(Player::CHALLENGE);
    road.player->clickOn(Player::REQUESTS_TAB);
}

void searchForBen(Road& road) {
    road.enrol("ben");
    road.player->retype(road.player->waitFor(Driver::ofClass("InputTextField")), road.nameOf("ben"));
    road.player->clickOn(Player::ADD_BUDDY);
}

Move expectZara(bool isABuddy) {
    return [isABuddy](Road& road) {
        // Whether accepted or declined, the request must be gone from its tab; what differs is
        // whether zara is then among the buddies.
        EXPECT_FALSE(road.player->shows(Player::ACCEPT));
        road.player->clickOn(Player::BUDDIES_TAB);
        EXPECT_EQ(road.player->shows(Driver::text(road.nameOf("zara"))), isABuddy);
    };
}

Move expect(const Query& sight) {
    return [sight](Road& road) { road.player->waitFor(sight); };
}

// The launch has sent its requests before the first move, which therefore does nothing. It gives
// `walkIntoTrouble` a point at which to see that the fault has struck, with the sign-in still left
// to walk.
const Leg LAUNCH{Leg::From::Launch,
                 {[](Road&) {}, [](Road& road) { road.player->signIn(road.nameOf("mia"), PASSWORD); }}};
// Submitting the form and arriving at the main menu are separate moves, so that a walk stopped by
// a fault does not wait for a menu that may not come.
const Leg SIGN_IN{Leg::From::LoginMenu,
                  {[](Road& road) { road.player->tryToSignIn(road.nameOf("mia"), PASSWORD); }, expect(Player::PLAY)}};
const Leg PRACTICE{Leg::From::LoginMenu,
                   {click(Player::PRACTISE), click(Player::START_GAME), sitOut, expect(Player::CONTINUE)}};
// The last move wants exactly one score of 1, so a save that was stored twice would fail it as
// surely as one that was lost.
const Leg GAME{Leg::From::MainMenu,
               {click(Player::PLAY), click(Player::START_GAME), scoreOnePoint, expect(Player::CONTINUE),
                [](Road& road) { EXPECT_THAT(road.server.scores(road.student), ElementsAre(1)); }}};
const Leg BUDDIES{Leg::From::MainMenu, {openBuddies, expect(Player::YOUR_TURN)}};
// The last move asks for ben once more without retyping his name. Being told that he is already
// invited proves that the first invitation reached the server.
const Leg INVITING{Leg::From::MainMenu, {openRequests, searchForBen, click(Player::YES), [](Road& road) {
                                             road.player->clickOn(Player::ADD_BUDDY);
                                             road.player->clickOn(Player::YES);
                                             road.player->answer("You have already invited this person", Player::OK);
                                         }}};
const Leg ACCEPTING{Leg::From::MainMenu, {openRequests, click(Player::ACCEPT), expectZara(true)}};
const Leg DECLINING{Leg::From::MainMenu, {openRequests, click(Player::DECLINE), expectZara(false)}};
const Leg CHALLENGE{Leg::From::MainMenu,
                    {openBuddies, click(Player::YOUR_TURN), click(Player::START_GAME), scoreOnePoint,
                     expect(Player::CONTINUE),
                     [](Road& road) { EXPECT_THAT(road.server.challengeScores(road.student), ElementsAre(1)); }}};
// The game is put straight on the server before the click, so that the list has a known number to
// show.
const Leg SCORES{
    Leg::From::MainMenu,
    {[](Road& road) { road.server.addGame(road.student, 321); }, click(Player::SCORES), expect(Driver::text("321"))}};
const Leg SIGN_OUT{Leg::From::MainMenu,
                   {click(Player::OPTIONS), click(Player::SIGN_OUT), click(Player::YES), expect(Player::LOGIN)}};

/// What comes of a request that gets no answer.
enum class Silence { Fails, WaitsForRetry, GoesUnnoticed };
/// What comes of a success whose body makes no sense.
enum class Nonsense { Fails, IsNotRead, PassesIfAnObject, IsEmptyIfBlank, IsEmpty };

/// One request of the road, and what the player should see when it fails.
struct Call {
    // Becomes part of the test's name, so it has to be unique and made of letters, digits or
    // underscores.
    const char* name;
    const Leg* leg;
    // The method and the path, with `*` for the parts that vary. The same pattern arms the fault
    // and matches recorded requests.
    const char* kind;
    /// Empty if the player is never told.
    std::string complaint;
    /// What must not show unless the call has succeeded.
    std::optional<Query> success;
    // With `PassesIfAnObject` only the wrong object gets through. With `IsEmptyIfBlank` a blank
    // body counts as an empty list but garbage is still a failure, and with `IsEmpty` every
    // senseless body counts as one.
    Nonsense nonsense = Nonsense::Fails;
    // `WaitsForRetry` expects the popup about the missing connection and its retry button,
    // `GoesUnnoticed` expects the leg to go on as if nothing had happened, and `Fails` expects the
    // complaint.
    Silence silence = Silence::Fails;
    /// How many requests of the same kind come before it in its leg.
    int earlier = 0;
    /// Null for a call that is sent once more with a fresh token, and so gets over one 401.
    const char* refusal = LOGGED_OUT;
};

const char* const NEW_GAME = "POST /api/games";
const char* const SAVE = "POST /api/games/*/finalise";
const char* const CHALLENGE_REPORT = "POST /api/users/*/challenges/play";
const char* const PRACTICE_REPORT = "POST /api/games/practice";
// Three calls of a sign-in share these words, so the message alone does not tell which of them
// failed.
const char* const NO_USER_INFO = "Could not load your user info.";

// clang-format off
const Call CALLS[] = {
    {"Probe", &LAUNCH, "GET /support2/global/*/*", "", {}, Nonsense::IsNotRead},
    {"Version", &LAUNCH, "POST /api/app_version/validate", "Could not connect to Quorlane."},
    {"Login", &SIGN_IN, "POST /oauth/token", "Login failed!", Player::PLAY, Nonsense::IsNotRead, Silence::Fails, 0,
        "Incorrect username or password."},
    {"TokenGrant", &SIGN_IN, "POST /oauth/token", NO_USER_INFO, Player::PLAY, Nonsense::Fails, Silence::Fails, 1},
    {"UserInfo", &SIGN_IN, "GET /tokens/setup", NO_USER_INFO, Player::PLAY, Nonsense::Fails, Silence::Fails, 1},
    {"TokenCheck", &SIGN_IN, "GET /tokens/setup", NO_USER_INFO, Player::PLAY, Nonsense::PassesIfAnObject},
    {"Status", &SIGN_IN, "GET /api/users/*/user_status", "Could not load your user status.", {}, Nonsense::Fails,
        Silence::GoesUnnoticed},
    {"PracticeReport", &PRACTICE, PRACTICE_REPORT, "Could not add your game to the community's total game count.", {},
        Nonsense::IsNotRead, Silence::GoesUnnoticed},
    {"NewGame", &GAME, NEW_GAME, "Could not load data for this game", Player::START_GAME, Nonsense::Fails,
        Silence::WaitsForRetry},
    {"Activation", &GAME, "POST /api/games/*/activate", "Could not activate your current game.", CLOCK,
        Nonsense::IsNotRead, Silence::WaitsForRetry},
    {"Save", &GAME, SAVE, "Could not save your score.", Player::CONTINUE, Nonsense::IsNotRead, Silence::WaitsForRetry,
        0, nullptr},
    {"Buddies", &BUDDIES, "GET /api/users/*/friends", "Could not load your list of Rere Zovaviz.",
        Driver::textWith("leo"), Nonsense::IsEmptyIfBlank},
    {"Avatar", &BUDDIES, "GET /avatars/*"},
    {"Challenges", &BUDDIES, "GET /api/users/*/challenges", "Could not load your list of challenges.",
        Player::YOUR_TURN, Nonsense::IsEmptyIfBlank},
    {"Requests", &INVITING, "GET /api/users/*/friend_requests", "Could not load your list of Reru Zevid requests.",
        Player::ACCEPT, Nonsense::IsEmptyIfBlank},
    {"Search", &INVITING, "GET /api/users/", "Could not locate that user.", Player::YES, Nonsense::IsEmptyIfBlank},
    {"Invitation", &INVITING, "POST /api/users/*/friend_requests", "Could not add that user.", {}, Nonsense::IsNotRead},
    {"Accepting", &ACCEPTING, "PUT /api/users/*/friend_requests/*", "Could not accept that Reru Zevid request.", {},
        Nonsense::IsNotRead},
    {"Declining", &DECLINING, "DELETE /api/users/*/friend_requests/*", "Could not decline that Reru Zevid request.", {},
        Nonsense::IsNotRead},
    {"ChallengeGame", &CHALLENGE, NEW_GAME, "Could not load data for this game", Player::START_GAME, Nonsense::Fails,
        Silence::WaitsForRetry},
    {"ChallengeSave", &CHALLENGE, SAVE, "Could not save your score.", Player::CONTINUE, Nonsense::IsNotRead,
        Silence::WaitsForRetry, 0, nullptr},
    {"ChallengeReport", &CHALLENGE, CHALLENGE_REPORT, "Could not save your challenge score.", {}, Nonsense::IsNotRead,
        Silence::WaitsForRetry, 0, nullptr},
    {"TopScores", &SCORES, "GET /api/users/*/top_scores", "Could not load your top scores.", Driver::text("321"),
        Nonsense::IsEmpty},
    {"SignOut", &SIGN_OUT, "GET /tokens/reset", "Could not log you out.", Player::LOGIN, Nonsense::IsNotRead},
};
// clang-format on

constexpr std::pair<Fault, const char*> FAULTS[] = {
    {Fault::NoAnswer, "no answer"},   {Fault::Stall, "a stall"},
    {Fault::Unauthorized, "401"},     {Fault::ServerError, "500"},
    {Fault::Blank, "a blank body"},   {Fault::Garbage, "garbage"},
    {Fault::JsonText, "a JSON text"}, {Fault::WrongObject, "the wrong object"}};

// The base is a `Road`, so a test can pass `*this` to the moves and they act on the fixture's own
// app and server.
class Failures : public testing::Test, protected Road {
protected:
    /// Brings a new student to the start of the leg. `spoil` is called before any of its requests.
    void approach(
        const Leg& leg, const std::function<void(FaultyNetwork&)>& spoil = [](FaultyNetwork&) {}) {
        // Comes before a launch too, because the `LAUNCH` leg signs in under the new student's
        // name.
        nextStudent();
        if (leg.from == Leg::From::Launch) return launch(spoil);
        // An app that is already running is kept, which is how one try follows another in the same
        // run. A test that has reset `player` gets a new one here.
        if (!player) launch();
        if (leg.from == Leg::From::MainMenu) player->signIn(nameOf("mia"), PASSWORD);
        // Armed after the sign-in above, so that the fault meets a request of the leg and not one
        // of the sign-in that leads to it.
        spoil(*network);
    }

    /// Makes the leg's moves until the network has struck, and gives the moves that are left.
    std::vector<Move> walkIntoTrouble(const Leg& leg) {
        // The iterator moves on before the check, so the move that met the fault is not among
        // those returned. If the second of five moves is struck, the last three come back; if the
        // last is, the list is empty.
        for (auto move = leg.moves.begin(); move != leg.moves.end();) {
            (*move++)(*this);
            if (network->hasStruck()) return {move, leg.moves.end()};
        }
        throw std::runtime_error("The request was never made");
    }

    void walk(const std::vector<Move>& moves) {
        for (const Move& move : moves) move(*this);
        // The poll may raise its tip at any time, so that one does not count against the walk.
        EXPECT_FALSE(showsPopup()) << testing::PrintToString(player->texts());
    }
};

class EachCall : public Failures, public testing::WithParamInterface<size_t> {
protected:
    void expectAftermath(Fault fault, const std::vector<Move>& rest) {
        const bool isSilence = fault == Fault::NoAnswer || fault == Fault::Stall;
        // Leans on the order in which `Fault` is declared: of the faults in `FAULTS`, those that
        // spoil the body have to come from `Blank` on and the others before it.
        const bool isNonsense = fault >= Fault::Blank;
        // The cases in which the player should notice nothing. `Save` has no refusal, so a 401
        // passes; `TokenCheck` passes with the wrong object but must complain about garbage.
        const bool passes = (fault == Fault::Unauthorized && !call.refusal) ||
                            (isSilence && call.silence == Silence::GoesUnnoticed) ||
                            (isNonsense && call.nonsense == Nonsense::IsNotRead) ||
                            (fault == Fault::WrongObject && call.nonsense == Nonsense::PassesIfAnObject);
        // An empty complaint, as for `Probe` and `Avatar`, means that the rest of the leg has to
        // work whatever the fault.
        if (passes || call.complaint.empty()) return walk(rest);

        if (call.success) {
            EXPECT_FALSE(player->shows(*call.success));
        }
        // Retry must pick up where the leg was broken off: after a stalled `NewGame` the remaining
        // moves still lead to a saved score.
        if (isSilence && call.silence == Silence::WaitsForRetry) {
            player->answer(NO_CONNECTION, Player::RETRY);
            walk(rest);
        } else if ((isNonsense && call.nonsense == Nonsense::IsEmpty) ||
                   (fault == Fault::Blank && call.nonsense == Nonsense::IsEmptyIfBlank)) {
            // An empty list is a proper answer, so there must be neither a complaint nor a sign
            // that the app is still waiting.
            EXPECT_THAT(player->texts(),
                        Not(Contains(testing::AnyOf(HasSubstr("Could not"), HasSubstr("Please wait")))));
        } else {
            // `refusal` cannot be null here, since a 401 with a null one has already returned as
            // passing. A refused `Login` has its own words, where the other rows say that the
            // player is logged out.
            EXPECT_THAT(player->texts(),
                        Contains(HasSubstr(fault == Fault::Unauthorized ? call.refusal : call.complaint)));
        }
    }

    const Call& call = CALLS[GetParam()];
};

// All but a launch's tries share one run of the app, so each also shows that the one before has left it usable.
TEST_P(EachCall, FailsInEveryWayAndLeavesAWayBack) {
    for (const auto& [fault, description] : FAULTS) {
        SCOPED_TRACE(description);
        // With an `earlier` of 1 the first matching request goes through. A sign-in posts to
        // `/oauth/token` twice, so `Login` spoils the first and `TokenGrant` the second.
        approach(*call.leg,
                 [&, fault = fault](FaultyNetwork& faulty) { faulty.spoil(call.kind, fault, call.earlier); });
        const std::vector<Move> rest = walkIntoTrouble(*call.leg);
        // A stall shows only once the app gives up waiting, while one frame is enough for the
        // other faults.
        player->frames(fault == Fault::Stall ? UNTIL_A_TIME_OUT : 1);
        expectAftermath(fault, rest);
        returnToLoginMenu();
        expectNoSecretTold();
    }
    // After all the faults the leg is walked once with none, so a complaint above cannot come from
    // a leg that does not work anyway.
    approach(*call.leg);
    walk(call.leg->moves);
}

// The parameter is an index into the table, so a new row becomes a new test without further
// changes.
INSTANTIATE_TEST_SUITE_P(Failures, EachCall, testing::Range<size_t>(0, std::size(CALLS)),
                         [](const auto& each) { return CALLS[each.param].name; });

TEST_F(Failures, TheTableHasEveryRequestOfTheRoad) {
    // `LAUNCH` comes first because it installs a new network, and the requests are read at the end
    // from the one installed last. `SIGN_IN` and `BUDDIES` need no walk of their own: the main
    // menu legs sign in on the way, and `CHALLENGE` opens the buddies.
    for (const Leg* leg :
         {&LAUNCH, &PRACTICE, &GAME, &INVITING, &ACCEPTING, &DECLINING, &CHALLENGE, &SCORES, &SIGN_OUT}) {
        approach(*leg);
        walk(leg->moves);
        returnToLoginMenu();
    }
    for (const std::string& request : network->requests()) {
        const auto lists = [&](const Call& call) { return FaultyNetwork::isOfKind(request, call.kind); };
        EXPECT_TRUE(std::any_of(std::begin(CALLS), std::end(CALLS), lists)) << request;
    }
    // Nothing was spoiled, so no error should have been reported either.
    EXPECT_THAT(server.notices(), IsEmpty());
}

TEST_F(Failures, AnErrorNoticeThatFailsInTurnTroublesNobody) {
    for (const auto& [fault, description] : FAULTS) {
        SCOPED_TRACE(description);
        // The first fault makes the app file a notice, and the second spoils the sending of that
        // notice.
        approach(SCORES, [fault = fault](FaultyNetwork& faulty) {
            faulty.spoil("GET /api/users/*/top_scores", Fault::ServerError);
            faulty.spoil("POST /api/v3/projects/*/notices", fault);
        });
        walkIntoTrouble(SCORES);
        player->answer("Could not load your top scores.", Player::OK);
        // Long enough for a stalled notice to time out as well, so that a late popup would be
        // seen.
        player->frames(UNTIL_A_TIME_OUT);
        EXPECT_FALSE(showsPopup());
        returnToLoginMenu();
    }
    // Makes sure that some notices did arrive, or the search for secrets would have none to look
    // through.
    EXPECT_THAT(server.notices(), Not(IsEmpty()));
    expectNoSecretTold();
}

TEST_F(Failures, CancellingTheSavingPopupLosesNeitherAScoreNorItsChallenge) {
    for (const char* kind : {SAVE, CHALLENGE_REPORT}) {
        SCOPED_TRACE(kind);
        approach(CHALLENGE, [kind](FaultyNetwork& faulty) { faulty.spoil(kind, Fault::LostOnTheWay); });
        const std::vector<Move> rest = walkIntoTrouble(CHALLENGE);
        player->answer("Saving score.", Player::CANCEL);
        player->frames(2 * FRAMES_A_SECOND);
        // This compares pointers, which works because `kind` is copied from the constant itself; a
        // literal with the same text need not be equal.
        player->clickOn(kind == SAVE ? Player::LEAVE_GAME : Player::CONTINUE);
        // Cancelling hides the popup but does not give up the call: the player gets neither to the
        // main menu nor to a question, and the time-out below brings up the retry.
        EXPECT_FALSE(player->shows(Player::PLAY) || player->shows(Player::YES));

        player->frames(UNTIL_A_TIME_OUT);
        player->answer(NO_CONNECTION, Player::RETRY);
        walk(rest);
        returnToLoginMenu();
    }
}

// The end of a round is when every student saves at once, and so when the server is most likely to fail.
TEST_F(Failures, EveryFailureOfAFinishedGamesSaveWaitsForRetryWhichSendsItOnceMore) {
    constexpr std::pair<Fault, const char*> FAILURES[] = {{Fault::ServerError, "500"},
                                                          {Fault::ServiceUnavailable, "503"},
                                                          {Fault::Stall, "a time-out"},
                                                          {Fault::Dropped, "a dropped connection"},
                                                          {Fault::Unreadable, "an unreadable answer"}};
    const std::tuple<const char*, const Leg*, const char*> SAVES[] = {
        {SAVE, &GAME, "Could not save your score."},
        {SAVE, &CHALLENGE, "Could not save your score."},
        {CHALLENGE_REPORT, &CHALLENGE, "Could not save your challenge score."}};
    for (const auto& [kind, leg, complaint] : SAVES) {
        for (const auto& [fault, description] : FAILURES) {
            SCOPED_TRACE(std::string(kind) + " after " + description);
            approach(*leg, [kind = kind, fault = fault](FaultyNetwork& faulty) { faulty.spoil(kind, fault); });
            // The network has recorded the saves of the earlier rounds too, so this round's are
            // counted from here.
            const size_t earlier = network->bodiesOf(kind).size();
            const std::vector<Move> rest = walkIntoTrouble(*leg);
            player->frames(fault == Fault::Stall ? UNTIL_A_TIME_OUT : 1);
            // An answer with an error status shows the complaint of the call; a missing or
            // unreadable answer counts as having no connection.
            const bool refused = fault == Fault::ServerError || fault == Fault::ServiceUnavailable;
            EXPECT_FALSE(player->shows(Player::PLAY));
            player->answer(refused ? complaint : NO_CONNECTION, Player::RETRY);

            // The rest of the leg sees the end screen and counts the one score the server has.
            walk(rest);
            EXPECT_THAT(server.scores(student), ElementsAre(1));
            const std::vector<std::string> sent = network->bodiesOf(kind);
            // One failed request and one retry. With 2 bodies from before there must be 4, where
            // `sent[2]` failed and `sent[3]` has to repeat it word for word. The assertion also
            // guards the index below.
            ASSERT_EQ(sent.size(), earlier + 2);
            EXPECT_EQ(sent.back(), sent[earlier]);
            returnToLoginMenu();
        }
    }
    expectNoSecretTold();
}

// A token can lapse on the server before the app lets it go, as when the student signs in on another device.
TEST_F(Failures, ASaveRefusedWith401IsSentAgainWithAFreshTokenAndASecondRefusalOffersRetry) {
    // The first three moves of `GAME` are the two clicks and the played round, so the index points
    // at the wait for the end screen.
    constexpr size_t UNTIL_GAME_OVER = 3;
    for (const int refusals : {1, 2}) {
        SCOPED_TRACE(refusals);
        approach(GAME, [refusals](FaultyNetwork& faulty) {
            // Each call arms one more refusal, so with two of them the app's own second attempt is
            // refused as well.
            for (int refusal = 0; refusal < refusals; ++refusal) faulty.spoil(SAVE, Fault::Unauthorized);
        });
        const size_t grants = network->tokens().size();
        for (size_t move = 0; move < UNTIL_GAME_OVER; ++move) GAME.moves[move](*this);
        if (refusals == 2) {
            player->waitFor(Driver::textWith(LOGGED_OUT));
            EXPECT_TRUE(player->shows(Player::OK));
            player->clickOn(Player::RETRY);
        }

        // The rest of the leg sees the end screen and counts the one score that the server has.
        walk({GAME.moves.begin() + UNTIL_GAME_OVER, GAME.moves.end()});
        EXPECT_TRUE(network->hasStruck());
        // Every refusal costs one new token: one is fetched silently after the first, and another
        // for the retry after the second.
        EXPECT_EQ(network->tokens().size(), grants + refusals);
        EXPECT_THAT(network->bodiesOf(SAVE).back(), HasSubstr(network->tokens().back()));
        returnToLoginMenu();
    }
    expectNoSecretTold();
}

TEST_F(Failures, ClosingTheWindowOverAFailedSaveAsksFirstAndNoBringsItsRetryBack) {
    approach(GAME, [](FaultyNetwork& faulty) { faulty.spoil(SAVE, Fault::ServerError); });
    const std::vector<Move> rest = walkIntoTrouble(GAME);
    player->close();
    // The question takes the place of the failure popup, and No has to bring that popup back with
    // its retry still working.
    player->answer("Current progress will not be saved!", Player::NO);
    player->answer("Could not save your score.", Player::RETRY);
    walk(rest);

    // Once the score is saved, nothing is lost by leaving.
    player->close();
    EXPECT_TRUE(player->exited());
}

// The report is sent after the score is saved, and a challenge whose report is lost is lost, whichever way it went.
TEST_F(Failures, ClosingTheWindowOverAFailedChallengeReportAsksFirstAndRetrySendsItOnceTheServerAnswers) {
    constexpr const char* REPORT_FAILED = "Could not save your challenge score.";
    for (const bool answers : {false, true}) {
        SCOPED_TRACE(answers ? "answering a challenge" : "opening a challenge");
        nextStudent();
        // Each pass needs a new app, because the one before ends with the window closed.
        launch();
        const int leo = enrol("leo");
        server.makeBuddies(student, leo);
        player->signIn(nameOf("mia"), PASSWORD);
        // Added after the sign-in, so that the tip does not stand in the way of the clicks below.
        if (answers) server.addGame(leo, 40, student);
        // Every report fails until `stopSpoiling`, so the first retry leads back to the same
        // popup.
        network->spoilEvery(CHALLENGE_REPORT, Fault::ServerError);
        player->clickOn(Player::CHALLENGE);
        player->clickOn(answers ? Player::YOUR_TURN : Player::PLAY_BUDDY);
        player->clickOn(Player::START_GAME);
        scoreOnePoint(*this);
        player->answer(REPORT_FAILED, Player::RETRY);
        player->answer(REPORT_FAILED, Player::RETRY);
        player->close();
        player->answer("Current progress will not be saved!", Player::NO);

        network->stopSpoiling();
        // Counted after the refusals, so that the retry can be held to exactly one more request.
        const size_t refused = network->bodiesOf(CHALLENGE_REPORT).size();
        player->answer(REPORT_FAILED, Player::RETRY);
        player->waitForResults();
        EXPECT_FALSE(showsPopup()) << testing::PrintToString(player->texts());
        EXPECT_EQ(network->bodiesOf(CHALLENGE_REPORT).size(), refused + 1);
        EXPECT_THAT(server.challengeScores(student), ElementsAre(1));
        // Once the report is through, nothing is lost by leaving.
        player->close();
        ASSERT_TRUE(player->exited());

        // The challenge shows the score, to the buddy it was opened with, or as over once answered.
        launch();
        // An answered challenge is looked at by mia, whose 1 point lost to leo's 40. An opened one
        // is looked at by leo, who now has a turn to play.
        player->signIn(nameOf(answers ? "mia" : "leo"), PASSWORD);
        if (!answers) player->answer("You have one pending challenge.", Player::OK);
        player->clickOn(Player::CHALLENGE);
        player->waitFor(Driver::text(answers ? "You lost: 1 - 40" : "Your turn, their score : 1"));
        EXPECT_EQ(player->shows(Player::YOUR_TURN), !answers);
    }
}

// Logout is a way out, as closing the window is, and loses a finished game's save or report only if the player says so.
TEST_F(Failures, LogoutOverAKeptCallAsksAndNoBringsBackTheNoConnectionPopupWhoseRetrySendsItOnce) {
    for (const auto& [kind, leg] : {std::pair{SAVE, &GAME}, {CHALLENGE_REPORT, &CHALLENGE}}) {
        SCOPED_TRACE(kind);
        approach(*leg, [kind = kind](FaultyNetwork& faulty) { faulty.spoil(kind, Fault::NoAnswer); });
        // Taken before the leg is walked, so the check at the end allows for the unanswered
        // request and a single retry, with nothing sent by Logout or No.
        const size_t earlier = network->bodiesOf(kind).size();
        const std::vector<Move> rest = walkIntoTrouble(*leg);
        player->answer(NO_CONNECTION, Player::LOGOUT);
        player->answer("Current progress will not be saved!", Player::NO);
        EXPECT_FALSE(player->shows(Player::LOGIN));

        // The rest of the leg sees the end screen and counts the one score that the server has.
        player->answer(NO_CONNECTION, Player::RETRY);
        walk(rest);
        EXPECT_EQ(network->bodiesOf(kind).size(), earlier + 2);
        returnToLoginMenu();
    }
}

TEST_F(Failures, AKeptCallThatIsGivenUpLeavesNothingToAskAbout) {
    // Each way out lists the popups with the button to press, in the order in which they come up,
    // and then a control of the screen where the player should arrive.
    const std::tuple<const char*, const Leg*, Fault, std::vector<std::pair<const char*, Query>>, Query> WAYS_OUT[] = {
        {CHALLENGE_REPORT,
         &CHALLENGE,
         Fault::ServerError,
         {{"Could not save your challenge score.", Player::OK}},
         Player::LOGIN},
        {CHALLENGE_REPORT,
         &CHALLENGE,
         Fault::NoAnswer,
         {{NO_CONNECTION, Player::LOGOUT}, {"Current progress will not be saved!", Player::YES}},
         Player::LOGIN},
        {SAVE, &GAME, Fault::ServerError, {{"Could not save your score.", Player::OK}}, Player::PLAY},
        {SAVE,
         &GAME,
         Fault::Stall,
         {{NO_CONNECTION, Player::LOGOUT}, {"Current progress will not be saved!", Player::YES}},
         Player::LOGIN}};
    for (const auto& [kind, leg, fault, answers, arrival] : WAYS_OUT) {
        SCOPED_TRACE(std::string(kind) + " then " + answers.back().first);
        approach(*leg, [kind = kind, fault = fault](FaultyNetwork& faulty) { faulty.spoil(kind, fault); });
        walkIntoTrouble(*leg);
        player->frames(fault == Fault::Stall ? UNTIL_A_TIME_OUT : 1);
        for (const auto& [words, button] : answers) player->answer(words, button);
        player->waitFor(arrival);
        EXPECT_FALSE(showsPopup()) << testing::PrintToString(player->texts());
        // The window has to close at once: a question here would mean that the abandoned call was
        // still kept.
        player->close();
        ASSERT_TRUE(player->exited());
        // Makes the next `approach` launch a new app, as this one has exited.
        player.reset();
    }
}

TEST_F(Failures, ASignInThatWasLeftBehindDoesNotBreakIntoWhatFollows) {
    for (const auto& [choice, arrival] :
         {std::pair{Player::PRACTISE, Player::START_GAME}, {Player::LOGIN, Player::SUBMIT_LOGIN}}) {
        nextStudent();
        launch();
        network->spoil("GET /tokens/setup", Fault::Stall);
        player->tryToSignIn(nameOf("mia"), PASSWORD);
        player->answer("Loading data.", Player::CANCEL);
        player->clickOn(choice);
        // Gives the abandoned request time to run out, after which the player must still be where
        // the click led.
        player->frames(UNTIL_A_TIME_OUT);
        EXPECT_TRUE(network->hasStruck());
        EXPECT_TRUE(player->shows(arrival));
        EXPECT_FALSE(showsPopup()) << testing::PrintToString(player->texts());
    }
}

TEST_F(Failures, ARefusedPracticeReportNeitherEndsNorHidesAChallengeReportsTrouble) {
    const auto playChallenge = [&](Fault ofItsReport, Fault ofThePracticeReport) {
        approach(CHALLENGE);
        network->spoil(CHALLENGE_REPORT, ofItsReport);
        network->spoil(PRACTICE_REPORT, ofThePracticeReport);
        // Leaves out the last move, the check of the challenge score, because the report has not
        // got through yet.
        for (size_t move = 0; move + 1 < CHALLENGE.moves.size(); ++move) CHALLENGE.moves[move](*this);
    };
    // A practice game whose report is lost leaves the next saved game one to send.
    approach(PRACTICE);
    network->spoil(PRACTICE_REPORT, Fault::NoAnswer);
    walk(PRACTICE.moves);
    returnToLoginMenu();

    for (const Fault refusal : {Fault::ServerError, Fault::Unauthorized}) {
        playChallenge(Fault::NoAnswer, refusal);
        // The refused practice report may put up a popup of its own, which has to go before the
        // one about the challenge can be answered.
        if (player->shows(Player::OK)) player->clickOn(Player::OK);
        player->answer(NO_CONNECTION, Player::RETRY);
        EXPECT_THAT(server.challengeScores(student), ElementsAre(1));
        EXPECT_TRUE(network->hasStruck());
        returnToLoginMenu();
    }

    playChallenge(Fault::ServerError, Fault::ServerError);
    // Both reports fail here, and the complaint about the challenge must be on screen whatever the
    // practice report brings up.
    EXPECT_THAT(player->texts(), Contains(HasSubstr("Could not save your challenge score.")));
}

} // namespace
} // namespace zd
