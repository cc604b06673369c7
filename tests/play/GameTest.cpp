#include "server/Secrets.h"
#include "support/Player.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace zd {
namespace {

using Json = nlohmann::json;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* PASSWORD = "Tadpole-42";
constexpr int FRAMES_A_SECOND = 60;
constexpr int GAME_SECONDS = 180;

const Driver::Query CLOCK = Driver::textWith(":");
const Driver::Query GOLD_TILE = Driver::ofClass("GoldTile");
const Driver::Query DIAMOND_TILE = Driver::ofClass("DiamondTile");
const Driver::Query BANNED_NOTICE = Driver::art("InnapropriatePopupName");

std::string lowerCase(std::string word) {
    for (char& letter : word) letter = static_cast<char>(std::tolower(letter));
    return word;
}

// Relies on two characters and a colon before the seconds. stoi stops at the colon, so "02:45"
// gives 2 * 60 + 45 = 165.
int secondsLeft(Player& player) {
    const std::string clock = *player.waitFor(CLOCK).text;
    return std::stoi(clock) * 60 + std::stoi(clock.substr(3));
}

/// The score is the first text of the game screen.
int shownScore(Player& player) {
    return std::stoi(player.texts().at(0));
}

/// Plays words, checks the score after each, and writes down what the server should be told.
class Scorekeeper {
public:
    // The total starts at 0, so each game needs a scorekeeper of its own.
    explicit Scorekeeper(Player& player) : _player(player) {}

    /// Marks what is in the tray.
    void mark(const std::string& word, double multiplier, int points) {
        // A failed ASSERT leaves this method but not the test. With the wrong word in the tray,
        // nothing is logged or marked.
        ASSERT_EQ(_player.trayWord(), word);
        // Words that earn nothing are logged too, while `words` takes those with points. The time
        // counts up from the start: with 170 seconds on the clock it is 10.
        log.push_back({{"w", lowerCase(word)}, {"c", multiplier}, {"t", GAME_SECONDS - secondsLeft(_player)}});
        if (points > 0) words.push_back(lowerCase(word));
        _player.clickOn(Player::MARK_WORD);
        // The total is raised inside the assertion, which evaluates its arguments once. `points`
        // is what this word adds, with its multiplier already counted in.
        ASSERT_EQ(shownScore(_player), _score += points) << word;
    }

    void clear() {
        _player.clickOn(Player::CLEAR_WORD);
        // Worked from the left, this is 60 * 2 / 3 = 40 frames.
        _player.frames(FRAMES_A_SECOND * 2 / 3);
    }

    // Marking leaves the word in the tray, so clearing is a step of its own. Tests that rearrange
    // the tray call the steps one by one.
    void play(const std::string& word, double multiplier, int points) {
        _player.spell(word);
        mark(word, multiplier, points);
        clear();
    }

    /// Plays five words, one on each rung of the combo ladder.
    void climb(const std::array<std::pair<const char*, int>, 5>& rungs) {
        // The ladder has to be entered at its foot, with no combo running. A word made with a
        // power-up leads back there, which is why climbs can follow one another.
        constexpr double MULTIPLIERS[] = {1, 1.5, 2, 3, 4};
        for (size_t rung = 0; rung < rungs.size(); ++rung) {
            // Checked before each word, so a power-up that comes before the fifth word has been
            // played fails the test.
            EXPECT_FALSE(_player.powerupLetter());
            play(rungs[rung].first, MULTIPLIERS[rung], rungs[rung].second);
        }
    }

    // To be called between the climb and the word that uses the tile, since the log keeps the
    // order of events. With no power-up on the board, value() throws and ends the test.
    void notePowerup(const Driver::Query& tile, const char* kind) {
        EXPECT_TRUE(_player.shows(tile)) << kind;
        log.push_back({{"e", kind}, {"l", lowerCase({_player.powerupLetter().value()})}});
    }

    // Both are compared with the save for equality, so their order counts.
    Json log = Json::array();
    std::vector<std::string> words;

private:
    Player& _player;
    int _score = 0;
};

// A word of n letters is worth n(n + 1) / 2 * (1 + (mean weight - 1) / 3), rounded up. P weighs 2, and A, E, R and S 1:
//     three letters   6 with no P     6 * 10/9 = 6.7 -> 7 with one       6 * 11/9 = 7.3 -> 8 with two
//     four letters   10 with no P    10 * 13/12 = 10.8 -> 11 with one
//     five letters                   15 * 16/15 = 16 with one           15 * 17/15 = 17 with two
// That is multiplied by the combo and rounded down, or by 10 for gold and 20 for diamond.
TEST(WholeGame, EveryKindOfWordAndTheLadderUpToDiamondReachTheEndScreenTheServerAndTheTopScores) {
    // Wherever a power-up lands on this board, a word of all five letters holds it.
    StandInServer server({.letters = "AEPRSAEPRSAEPRS"});
    const int miaId = server.addUser("mia", PASSWORD);
    Player mia(server);
    mia.signIn("mia", PASSWORD);
    mia.clickOn(Player::PLAY);
    mia.startGame();
    // The scorekeeper hears nothing of the click on an empty tray that follows. Should the app log
    // it, the comparison of logs at the end would fail.
    Scorekeeper game(mia);

    // An empty tray is no word, and both an unknown word and a repeated one cost the combo. 6 + 7 = 13
    mia.clickOn(Player::MARK_WORD);
    game.play("SEA", 1, 6);
    // The multiplier is the one at which the word was tried. SRP is logged at 1.5 although it
    // earns nothing, and PEA is then back at 1.
    game.play("SRP", 1.5, 0);
    game.play("PEA", 1, 7);
    game.play("SEA", 1.5, 0);
    EXPECT_FALSE(mia.shows(BANNED_NOTICE));

    // A banned word earns nothing but keeps the combo. 6 + 10 + 14 + 33 + 68 + 160 = 291
    game.play("EAR", 1, 6);
    game.play("ARSE", 1.5, 0);
    EXPECT_TRUE(mia.shows(BANNED_NOTICE));

    mia.spell("PEA");
    auto tray = mia.trayTiles();
    // Dropping the third tile, A, to the left of the first makes PEA into APE.
    mia.drag(tray.at(2).centre(), tray.at(0).centre() - Point{80, 0});
    mia.frames(20);
    // ARSE was tried at 1.5 and the combo stayed there, so APE gets 1.5 as well.
    game.mark("APE", 1.5, 10); // 7 * 1.5 = 10.5
    game.clear();

    mia.spell("SPRA");
    tray = mia.trayTiles();
    // Dragging the R upwards out of the tray leaves SPA, worth 7 * 2 = 14.
    mia.drag(tray.at(2).centre(), tray.at(2).centre() - Point{0, 200});
    mia.frames(2 * FRAMES_A_SECOND);
    game.mark("SPA", 2, 14);
    game.clear();
    EXPECT_EQ(mia.trayWord(), "");
    // The R that was thrown out has to be back as well, or the board would hold 14.
    EXPECT_EQ(mia.boardLetters().size(), 15u);

    game.play("PEAR", 3, 33);
    game.play("PAPER", 4, 68);
    // EAR, APE, SPA, PEAR and PAPER took the five rungs, and ARSE didn't count as one, so the gold
    // tile is due now. Its 10 replaces the combo: SPEAR earns 16 * 10 = 160.
    game.notePowerup(GOLD_TILE, "g");
    game.play("SPEAR", 10, 160);

    // 6 + 9 + 14 + 21 + 28 + 160 = 238
    game.climb({{{"ARE", 6}, {"ERA", 9}, {"SAP", 14}, {"RAP", 21}, {"PAR", 28}}});
    game.notePowerup(GOLD_TILE, "g");
    game.play("SPARE", 10, 160);

    // 7 + 12 + 12 + 18 + 40 + 160 = 249
    game.climb({{{"ASP", 7}, {"PEP", 12}, {"SEE", 12}, {"ERR", 18}, {"EASE", 40}}});
    game.notePowerup(GOLD_TILE, "g");
    game.play("PEARS", 10, 160);

    // The fourth power-up is a diamond. 10 + 15 + 20 + 30 + 44 + 320 = 439
    game.climb({{{"AREA", 10}, {"REAR", 15}, {"SEAR", 20}, {"RARE", 30}, {"SEEP", 44}}});
    game.notePowerup(DIAMOND_TILE, "d");
    // The diamond doubles what gold would give: 16 * 20 = 320.
    game.play("PARSE", 20, 320);

    // A combo that is left for its ten seconds has drained. 11 + 11 = 22
    game.play("REAP", 1, 11);
    // Had the combo held, PEER would earn 11 * 1.5 = 16.5, so 16, instead of 11.
    mia.frames(10 * FRAMES_A_SECOND);
    game.play("PEER", 1, 11);

    // 13 + 291 + 238 + 249 + 439 + 22 = 1252, from 2 + 4 * 6 + 2 = 28 words.
    EXPECT_THAT(server.scores(miaId), IsEmpty());
    // The server has had no score so far, so the one found below was sent after the clock ran out.
    mia.sitOutGame();
    mia.waitForResults();
    EXPECT_THAT(mia.texts(), ElementsAre("28", "1252"));
    mia.clickOn(Driver::art("ZDEndView.EndPopupWordsButtonName"));
    EXPECT_THAT(mia.texts(), testing::IsSupersetOf(game.words));
    // The two totals stay in view beside the list. The exact size shows that SRP, ARSE and the
    // second SEA aren't listed.
    EXPECT_THAT(mia.texts(), testing::SizeIs(2 + 28));
    mia.clickOn(Driver::art("ZDEndView.EndPopupCloseButtonName"));

    EXPECT_THAT(server.scores(miaId), ElementsAre(1252));
    const Json save = Json::parse(server.lastSave(miaId));
    EXPECT_EQ(save.at("gtc"), 3);
    EXPECT_EQ(save.at("dtc"), 1);
    // The top word goes by its worth before any multiplier. PAPER is worth 15 * 17/15 = 17,
    // against 16 for SPEAR, although SPEAR earned 160 and PAPER 68.
    EXPECT_EQ(save.at("top_word"), Json::array({"paper", 17}));
    EXPECT_EQ(save.at("words"), Json(game.words));
    // The log travels as Base64 text inside the save. Comparing parsed JSON leaves spacing and the
    // order of keys out of it, and 1 equals 1.0.
    EXPECT_EQ(Json::parse(server::decodeBase64(save.at("log").get<std::string>()).value()), game.log);

    mia.clickOn(Player::CONTINUE);
    mia.clickOn(Player::SCORES);
    mia.waitFor(Driver::text("1252"));
}

/// A game that needs no server.
class LocalGame : public testing::Test {
protected:
    // The server object has to stay although it is stopped, because each Player is built on it.
    LocalGame() { server.stop(); }

    // Starts from the login menu, so a game that is still open has to be left first.
    static void practise(Player& player) {
        player.settle();
        player.clickOn(Player::PRACTISE);
        player.startGame();
    }

    StandInServer server;
};

TEST_F(LocalGame, AFingerDragsReordersAndThrowsAwayOnATabletsShowcase) {
    Player mia(server, {"--device", "touch", "--size", "1280x800", "--build-type", "showcase"});
    practise(mia);
    EXPECT_THAT(mia.boardLetters(), testing::AnyOf("IHYEPGNWCTOLARS", "GCYEPLIWTSNROAH", "EGSPOHLNCIYRAWT",
                                                   "TANCROLEWYGPHSI", "NWGPELARISTOHCY"));
    // Which of the five boards comes up isn't known, but each holds A, C, T and S.
    mia.spell("ACTS");
    auto tray = mia.trayTiles();
    mia.drag(tray.at(3).centre(), tray.at(3).centre() - Point{0, 200});
    mia.frames(2 * FRAMES_A_SECOND);
    // The tiles are looked up again, since the three that are left may have moved. Putting the C
    // before the A makes ACT into CAT.
    tray = mia.trayTiles();
    mia.drag(tray.at(1).centre(), tray.at(0).centre() - Point{80, 0});
    mia.frames(20);
    Scorekeeper(mia).mark("CAT", 1, 7); // C weighs 2: 6 * 10/9 = 6.7
}

TEST_F(LocalGame, AVeryWideOrNarrowWindowKeepsTheBoardClockScoreAndButtonsInView) {
    const std::tuple<const char*, int, int> windows[] = {{"1600x768", 1600, 768}, {"1000x1000", 1000, 1000}};
    for (const auto& [size, width, height] : windows) {
        const auto inView = [&](const Rect& part) {
            // A part may touch the right or bottom edge, as those bounds are inclusive.
            return part.x >= 0 && part.y >= 0 && part.right() <= width && part.bottom() <= height;
        };
        Player mia(server, {"--size", size});
        practise(mia);
        mia.frames(FRAMES_A_SECOND);
        // The text "0" is the score, since no word has been played yet.
        for (const Driver::Query& part : {CLOCK, Driver::text("0"), Player::MARK_WORD, Player::CLEAR_WORD})
            EXPECT_TRUE(inView(mia.waitFor(part).bounds)) << size;
        for (const Driver::Node& tile : mia.findAll(Driver::ofClass("Tile")))
            EXPECT_TRUE(inView(tile.bounds)) << size << " " << *tile.art;
    }
}

TEST_F(LocalGame, TheQuestionWhetherToLeaveGoesWhenTheGameEndsAndStaysAfterNo) {
    const Driver::Query question = Driver::textWith("Are you sure you want to exit the game?");
    Player mia(server);
    practise(mia);
    // After No the game has to be running still, or the second click would find no button. The
    // second question is left unanswered, so that the end of the game has to take it away.
    mia.clickOn(Player::LEAVE_GAME);
    mia.clickOn(Player::NO);
    mia.clickOn(Player::LEAVE_GAME);
    mia.waitFor(question);
    mia.sitOutGame();
    mia.waitForResults();
    EXPECT_FALSE(mia.shows(question));
    mia.clickOn(Player::CONTINUE);
    mia.waitFor(Player::PRACTISE);
}

TEST_F(LocalGame, APromoTakesItsSetsOfLettersInTurn) {
    Player mia(server, {"--build-type", "promo"});
    // Both rounds run in one app, because the turn moves on from game to game. Each is left early
    // through Yes, so a set is used up even by a game that isn't finished.
    for (const char* letters : {"GCYEPLIWTSNROAH", "EGSPOHLNCIYRAWT"}) {
        practise(mia);
        EXPECT_EQ(mia.boardLetters(), letters);
        Scorekeeper(mia).play("CAT", 1, 7);
        mia.clickOn(Player::LEAVE_GAME);
        mia.answer("Are you sure you want to exit the game?", Player::YES);
    }
}

TEST_F(LocalGame, AFinalHasItsLettersGoldOrderAndHandicapAndIsLeftOnlyThroughTheLock) {
    Player mia(
        server,
        {"--build-type", "final", "--round", "grand-final", "--game", "1", "--finalist", "Mia", "--handicap", "1.5"},
        {{"ZENDRILL_ADMIN_CODE", "WORM"}});
    // Each key of the lock is found by its art, which ends in its letter.
    const auto tapKeys = [&](const std::string& letters) {
        for (const char letter : letters) mia.clickOn(Driver::art(std::string("END_TILE_") + letter));
    };
    practise(mia);
    EXPECT_EQ(mia.boardLetters(), "IHYEDGNZCTOLARS");

    // The handicap comes last, and each step is rounded down.
    Scorekeeper game(mia);
    game.climb({{{"CAT", 10},    // 7 * 1.5
                 {"DOG", 18},    // 8 * 1.5 * 1.5
                 {"ZENITH", 75}, // Z weighs 4: 21 * 7/6 = 24.5 -> 25, * 2 * 1.5
                 {"TEA", 27},    // 6 * 3 * 1.5
                 {"HEN", 36}}}); // 6 * 4 * 1.5
    // The board has a single S, so the next word must use it. SEA does.
    EXPECT_EQ(mia.powerupLetter(), 'S');
    game.play("SEA", 10, 90); // 6 * 10 * 1.5
    mia.sitOutGame();
    mia.waitForResults();
    // Six words make 10 + 18 + 75 + 27 + 36 + 90 = 256.
    EXPECT_THAT(mia.texts(), testing::IsSupersetOf({"6", "256", "Mia."}));

    mia.clickOn(Player::CONTINUE);
    // WORD differs from the code in its last letter alone, so a lock that looked at less than the
    // whole would open. A wrong code closes the lock without leaving the final, and CONTINUE has
    // to bring it up again.
    tapKeys("WORD");
    EXPECT_FALSE(mia.shows(Driver::art("END_TILE_")));
    EXPECT_FALSE(mia.shows(Player::LOGIN));
    mia.clickOn(Player::CONTINUE);
    tapKeys("WORM");
    EXPECT_TRUE(mia.shows(Player::LOGIN));
}

/// Mia has signed in and has made one word, worth 7, of a competition game.
class InterruptedGame : public testing::Test {
protected:
    InterruptedGame() {
        mia.signIn("mia", PASSWORD);
        mia.clickOn(Player::PLAY);
        mia.startGame();
        mia.playWord("CAT");
    }

    // Members are built in this order before the constructor's body runs, so the account exists by
    // the time Mia signs in. They go in reverse, so the app ends before its server.
    StandInServer server{{.letters = "IHYEPGNWCTOLARS"}};
    int miaId = server.addUser("mia", PASSWORD);
    Player mia{server};
};

TEST_F(InterruptedGame, TheClockRunsOnInTheBackgroundAndAGameThatRanOutThereIsSavedOnReturn) {
    // The frames run while the app is inactive. On return the "Paused." notice has to be answered
    // before play or results can follow.
    const auto goAwayFor = [&](int seconds) {
        mia.deactivate();
        mia.frames(seconds * FRAMES_A_SECOND);
        mia.activate();
        mia.answer("Paused.", Player::OK);
    };
    const int before = secondsLeft(mia);
    goAwayFor(30);
    // A second of leeway allows for the clock moving on during the clicks.
    EXPECT_NEAR(secondsLeft(mia), before - 30, 1);
    mia.playWord("TEA");
    // Thirty seconds outlast the ten of a combo, so TEA earns 6 and not 6 * 1.5 = 9.
    EXPECT_EQ(shownScore(mia), 7 + 6);

    // A whole game's length is sure to outlast what is left on the clock.
    goAwayFor(GAME_SECONDS);
    mia.waitForResults();
    EXPECT_THAT(mia.texts(), ElementsAre("2", "13"));
    EXPECT_THAT(server.scores(miaId), ElementsAre(13));
}

TEST_F(InterruptedGame, TheClockRunsOnUnderTheExitQueryAndYesSavesNothing) {
    const int before = secondsLeft(mia);
    mia.clickOn(Player::LEAVE_GAME);
    mia.frames(5 * FRAMES_A_SECOND);
    mia.answer("Current progress will not be saved!", Player::NO);
    EXPECT_NEAR(secondsLeft(mia), before - 5, 1);
    mia.playWord("TEA");
    // Five seconds don't drain the combo that CAT began: 6 * 1.5 = 9.
    EXPECT_EQ(shownScore(mia), 7 + 9);

    mia.clickOn(Player::LEAVE_GAME);
    mia.answer("Current progress will not be saved!", Player::YES);
    // Runs a full game's length, so that a game still going on unseen would end and save its
    // score.
    mia.frames(GAME_SECONDS * FRAMES_A_SECOND);
    EXPECT_THAT(mia.texts(), ElementsAre("mia"));
    EXPECT_THAT(server.scores(miaId), IsEmpty());
}

TEST_F(InterruptedGame, ClosingTheWindowAsksFirstAndYesQuitsTheApp) {
    const int before = secondsLeft(mia);
    mia.close();
    mia.frames(5 * FRAMES_A_SECOND);
    mia.answer("Current progress will not be saved!", Player::NO);
    EXPECT_NEAR(secondsLeft(mia), before - 5, 1);
    mia.playWord("TEA");
    EXPECT_EQ(shownScore(mia), 7 + 9);

    // The earlier No settled that one request, so closing has to ask again. Until Yes the app must
    // go on running.
    mia.close();
    EXPECT_FALSE(mia.exited());
    mia.answer("Current progress will not be saved!", Player::YES);
    EXPECT_TRUE(mia.exited());
    // As the window would have gone, so has the driver.
    EXPECT_THROW(mia.ask("stats"), std::runtime_error);
    EXPECT_THAT(server.scores(miaId), IsEmpty());
}

TEST_F(InterruptedGame, RetrySavesTheScoreOnceWhenTheServerIsBack) {
    constexpr int UNTIL_THE_NEXT_PROBE = 6 * FRAMES_A_SECOND;
    // Stopped before the game ends, so that the save fails and the app offers a retry.
    server.stop();
    mia.sitOutGame();
    mia.answer("No Internet connection detected.", Player::RETRY);
    // The server is still down, so the first retry fails and leaves the choice open.
    EXPECT_TRUE(mia.shows(Player::RETRY));
    EXPECT_FALSE(mia.shows(Player::CONTINUE));

    server.start();
    // Long enough for the app to notice the server again. Even so the score has to wait for the
    // player's click.
    mia.frames(UNTIL_THE_NEXT_PROBE);
    EXPECT_THAT(server.scores(miaId), IsEmpty());
    mia.clickOn(Player::RETRY);
    mia.waitForResults();
    EXPECT_THAT(mia.texts(), ElementsAre("1", "7"));
    mia.clickOn(Player::CONTINUE);
    mia.clickOn(Player::SCORES);
    EXPECT_THAT(mia.texts(), ElementsAre("mia", "1", "7"));
    // One entry, although saving was tried three times.
    EXPECT_THAT(server.scores(miaId), ElementsAre(7));
}

TEST_F(InterruptedGame, LogoutGivesTheScoreUpOnceTheStudentSaysSoAndTheNextStudentStartsAfresh) {
    const int leoId = server.addUser("leo", "Newt-7");
    server.stop();
    mia.sitOutGame();
    mia.answer("No Internet connection detected.", Player::LOGOUT);
    mia.answer("Current progress will not be saved!", Player::YES);
    EXPECT_TRUE(mia.shows(Player::LOGIN));
    EXPECT_THAT(mia.texts(), IsEmpty());

    // Coming back from the background takes up any call that still waits.
    server.start();
    mia.frames(6 * FRAMES_A_SECOND);
    mia.signIn("leo", "Newt-7");
    mia.deactivate();
    mia.activate();
    mia.answer("Paused.", Player::OK);
    mia.clickOn(Player::PLAY);
    mia.startGame();
    // Neither Mia's 7 points nor her combo may pass to Leo: he starts at 0, and his TEA earns 6,
    // not 9.
    EXPECT_EQ(shownScore(mia), 0);
    mia.playWord("TEA");
    mia.sitOutGame();
    EXPECT_THAT(server.scores(leoId), ElementsAre(6));
    // Mia's score is gone for good, though the server has been back for a whole game.
    EXPECT_THAT(server.scores(miaId), IsEmpty());
}

TEST(ClosingTheWindow, QuitsAtOnceFromAMenuAPracticeGameOrAGameThatIsOver) {
    // In none of these places is there a competition score left to lose, so closing quits with no
    // question to answer.
    const std::pair<const char*, std::function<void(Player&)>> places[] = {
        {"the login menu", [](Player& mia) { mia.settle(); }},
        {"a practice game",
         [](Player& mia) {
             mia.settle();
             mia.clickOn(Player::PRACTISE);
             mia.startGame();
         }},
        {"the end of a competition game",
         [](Player& mia) {
             mia.signIn("mia", PASSWORD);
             mia.clickOn(Player::PLAY);
             mia.startGame();
             mia.sitOutGame();
             mia.waitForResults();
         }},
    };
    StandInServer server;
    server.addUser("mia", PASSWORD);
    for (const auto& [place, goThere] : places) {
        // A new app for each place, as closing ends the one before. The server and Mia's account
        // serve all three.
        Player mia(server);
        goThere(mia);
        mia.close();
        EXPECT_TRUE(mia.exited()) << place;
    }
}

TEST(Challenge, TwoStudentsPlayTheSameLettersSeeTheResultAndHaveARematch) {
    constexpr const char* FIRST_LETTERS = "ACEGHILNOPRSTWY";
    constexpr const char* LATER_LETTERS = "ABDEGIKMNORSTUZ";
    StandInServer server({.letters = FIRST_LETTERS});
    const int miaId = server.addUser("mia", PASSWORD), leoId = server.addUser("leo", PASSWORD);
    server.makeBuddies(miaId, leoId);
    // The button decides which kind of game begins. Letters are compared in any order, so the test
    // doesn't depend on how the board is laid out.
    const auto play = [](Player& player, const Driver::Query& button, const std::string& letters, const char* word) {
        player.clickOn(button);
        player.startGame();
        EXPECT_THAT(player.boardLetters(), testing::UnorderedElementsAreArray(letters));
        player.playWord(word);
        player.sitOutGame();
        player.waitForResults();
        player.clickOn(Player::CONTINUE);
    };
    // Leaves the challenge screen open. A caller goes on with a button there, such as PLAY_BUDDY
    // or REMATCH, or closes it first.
    const auto standing = [](Player& player) {
        player.clickOn(Player::CHALLENGE);
        player.settle();
        return player.texts();
    };
    Player mia(server), leo(server);
    mia.signIn("mia", PASSWORD);
    leo.signIn("leo", PASSWORD);

    standing(mia);
    play(mia, Player::PLAY_BUDDY, FIRST_LETTERS, "CAT");
    EXPECT_THAT(standing(mia), Contains("Their turn, you scored : 7"));
    mia.clickOn(Player::CLOSE);

    // From here on the server deals other letters, so Leo can get the first set only through the
    // challenge.
    server.options().letters = LATER_LETTERS;
    server.start();
    // Leo clicks nothing: his app has to find the challenge by itself within 21 seconds.
    leo.frames(21 * FRAMES_A_SECOND);
    leo.answer("You have one pending challenge.", Player::OK);
    EXPECT_THAT(standing(leo), Contains("Your turn, their score : 7"));
    play(leo, Player::YOUR_TURN, FIRST_LETTERS, "STAR");

    // The next game has letters of its own, and is no part of any challenge.
    play(leo, Player::PLAY, LATER_LETTERS, "TEA");
    // TEA counts among Leo's scores but not among those of his challenges.
    EXPECT_THAT(server.scores(leoId), ElementsAre(10, 6));
    EXPECT_THAT(server.challengeScores(leoId), ElementsAre(10));
    EXPECT_THAT(standing(leo), Contains("You won: 10 - 7"));
    leo.clickOn(Player::CLOSE);
    EXPECT_THAT(standing(mia), Contains("You lost: 7 - 10"));

    // The rematch deals the server's present letters, not those of the first match. DOG is worth 6
    // * 11/9 = 7.3, so 8, which Leo then sees as the score to beat.
    play(mia, Player::REMATCH, LATER_LETTERS, "DOG");
    leo.frames(21 * FRAMES_A_SECOND);
    leo.answer("You have one pending challenge.", Player::OK);
    EXPECT_THAT(standing(leo), Contains("Your turn, their score : 8"));
}

} // namespace
} // namespace zd
