/*
 * Plays the buddy list, the requests tab and the search through the app's own screens, with a
 * Player that signs in, clicks and reads the tree of what is shown. The Buddies tests run against
 * a StandInServer, which holds users, invitations and games, so that what one student does can
 * reach another. The OddLists and BuddyPictures tests use a LoopbackServer with fixed answers
 * instead, to send malformed rows, line breaks and pictures of awkward sizes. In both, the server
 * must be prepared before the sign-in, which already asks for what is waiting.
 */
#include "platform/core/Numbers.h"
#include "support/LoopbackServer.h"
#include "support/Player.h"
#include "support/TemporaryFolder.h"
#include "zendrill/api/buddies/BuddyRequests.h"

#include <fmt/core.h>
#include <fstream>
#include <gmock/gmock.h>

namespace zd {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::MatchesRegex;
using testing::Not;
using testing::SizeIs;

constexpr const char* PASSWORD = "Tadpole-42";
// A count of frames, for Player::frames(). It has to be longer than the app's gap between two
// polls: if it were shorter, a check that no notification came would pass without a poll having
// been made.
constexpr int UNTIL_THE_NEXT_POLL = 21 * 60;

const Driver::Query FIELD = Driver::ofClass("InputTextField");
const Driver::Query BUDDY_ROW = Driver::ofClass("ZDChallengeBuddyComponent");
const Driver::Query SPINNER = Driver::ofClass("SpinnerComponent");
const Driver::Query NO_BUDDIES = Driver::text("Add a Reru Zevid, then challenge them!");
const Driver::Query NO_REQUESTS = Driver::text("You do not have any Reru Zevid requests.");

/// Clicks, and waits for the server's answers.
void use(Player& player, const Driver::Query& control) {
    player.clickOn(control);
    player.settle();
}

// Unlike use(), this does not settle after the click. The callers go straight on to answer the
// popup that the search brings up.
void searchFor(Player& player, const std::string& name) {
    player.retype(player.waitFor(FIELD), name);
    player.clickOn(Player::ADD_BUDDY);
}

/// Each row of the buddy list as its texts and then its button, with "|" between them.
std::vector<std::string> buddyRows(Player& player) {
    std::vector<std::string> rows;
    // Kept in a variable of its own, because the inner loop walks on from a row by pointer and
    // needs the nodes to stay where they are.
    const std::vector<Driver::Node> nodes = player.tree();
    for (const Driver::Node& row : nodes) {
        if (!BUDDY_ROW.matches(row)) continue;
        std::string texts, button;
        // A row's parts follow it in the tree, where the last row comes first.
        for (const Driver::Node* node = &row + 1; node != nodes.data() + nodes.size() && !BUDDY_ROW.matches(*node);
             ++node) {
            if (node->text && !node->text->empty()) texts += *node->text + "|";
            // The art's name up to its first underscore names the button, and a name without one
            // is taken whole. A row without a button ends in its last "|", as in "Their turn, you
            // scored : 30|".
            if (node->className == "ButtonComponent") button += node->art->substr(0, node->art->find('_'));
        }
        // Put in front, which turns the tree's order back into the order on the screen.
        rows.insert(rows.begin(), texts + button);
    }
    return rows;
}

/// Lets student 1 sign in, with nothing waiting. Any path not answered later gets an empty answer.
void answerSignIn(LoopbackServer& server) {
    server.otherwise([](const LoopbackServer::Request&) { return LoopbackServer::Answer{}; });
    server.on("/api/app_version/validate", {.body = R"({"code":"OK"})"});
    server.on("/oauth/token", {.body = R"({"access_token":"token","expires_in":7200})"});
    server.on("/tokens/setup", {.body = R"({"id":1,"currentCompetition":1,"currentRoundNumber":1})"});
    server.on("/api/users/1/user_status", {.body = R"({"friendRequests":0,"requestedChallenges":0})"});
}

// One flat colour, so that a picture can still be recognised by a single pixel after it has been
// scaled.
const Pixel PICTURE_COLOUR = Pixel::fromRgb(0x3366CC);
const Driver::Query PICTURE_FRAME = Driver::art("ZDAvatarComponent.graphicAsset");

/// Signs student 1 in and opens the buddy list, once each row's picture has come or been given up.
void openWithPictures(Player& player) {
    player.signIn("mia", PASSWORD);
    use(player, Player::CHALLENGE);
    // Until then a row may still be waiting for its picture, and a screenshot or a memory count
    // would depend on how fast the answers came.
    player.waitUntilGone(SPINNER);
}

/// A square picture of the given side, as a file holds it.
std::string pictureOf(int side) {
    // The picture takes a detour through a file because savePng() writes to a path. The result is
    // read in full before the folder goes out of scope at the return.
    const TemporaryFolder folder;
    const std::string file = folder.path() + "/picture.png";
    Image(side, side, PICTURE_COLOUR).savePng(file);
    // Binary mode keeps the bytes as they are on platforms that would otherwise translate line
    // ends.
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

/// Gives student 1 a buddy for each picture.
void answerBuddies(LoopbackServer& server, const std::vector<std::string>& pictures) {
    std::string rows;
    for (size_t index = 0; index < pictures.size(); ++index) {
        // The first picture, for instance, belongs to user 2, "pal0", at /avatars/1-1-0.png. Ids
        // start at 2 because student 1 is the one who signs in.
        const std::string path = fmt::format("/avatars/1-1-{}.png", index);
        // Doubled braces are how fmt writes a plain one. The first field is the comma, which is
        // empty for the first row.
        rows += fmt::format(R"({}{{"id":{},"username":"pal{}","avatarUrl":"{}"}})", rows.empty() ? "" : ",", index + 2,
                            index, path);
        server.on(path, {.body = pictures[index]});
    }
    server.on("/api/users/1/friends", {.body = "[" + rows + "]"});
    server.on("/api/users/1/challenges", {.body = "[]"});
}

class Buddies : public testing::Test {
protected:
    int addBuddy(const std::string& name) {
        const int id = server.addUser(name, PASSWORD);
        server.makeBuddies(miaId, id);
        return id;
    }

    // Must stay above miaId, whose initialiser already adds a user to it.
    StandInServer server;
    int miaId = server.addUser("mia", PASSWORD);
};

TEST_F(Buddies, OneStudentFindsAndAddsAnotherWhoIsToldAndAccepts) {
    server.addUser("leo", PASSWORD, "Fernhill");
    Player mia(server), leo(server);
    mia.signIn("mia", PASSWORD);
    leo.signIn("leo", PASSWORD);

    use(mia, Player::CHALLENGE);
    EXPECT_TRUE(mia.shows(NO_BUDDIES));
    use(mia, Player::REQUESTS_TAB);
    // The space is there on purpose: the search has to find leo without it.
    searchFor(mia, "l eo");
    mia.answer("Would you like to add leo\nfrom Fernhill?", Player::NO);
    // No must send nothing. Waiting past leo's next poll proves it, since an invitation would have
    // reached him by then.
    leo.frames(UNTIL_THE_NEXT_POLL);
    EXPECT_FALSE(leo.shows(Player::NOTIFICATION));

    // The name is still in the field, so it is not typed again.
    mia.clickOn(Player::ADD_BUDDY);
    mia.answer("Would you like to add leo", Player::YES);
    mia.settle();
    leo.frames(UNTIL_THE_NEXT_POLL);
    leo.answer("You have one pending Reru Zevid request.", Player::OK);
    // The app asks as before, and it is only after Yes that the student is told of the earlier
    // invitation.
    mia.clickOn(Player::ADD_BUDDY);
    mia.answer("Would you like to add leo", Player::YES);
    mia.answer("You have already invited this person", Player::OK);

    use(leo, Player::CHALLENGE);
    use(leo, Player::REQUESTS_TAB);
    EXPECT_TRUE(leo.shows(Driver::text("mia")));
    use(leo, Player::ACCEPT);
    leo.waitFor(NO_REQUESTS);
    leo.settle();
    use(leo, Player::BUDDIES_TAB);
    EXPECT_THAT(buddyRows(leo), ElementsAre("mia|playBtn"));
    // Mia has been signed in all along, so her list must pick up the new buddy when she goes back
    // to the tab.
    use(mia, Player::BUDDIES_TAB);
    EXPECT_THAT(buddyRows(mia), ElementsAre("leo|playBtn"));
    EXPECT_FALSE(mia.shows(NO_BUDDIES));
    mia.waitUntilGone(SPINNER);
}

TEST_F(Buddies, ASearchSaysWhyAPlayerCannotBeAddedAndDecliningRemovesARequest) {
    addBuddy("leo");
    // Zara's invitation serves three times: for the notice after the sign-in, for the last
    // objection and for the request that is declined.
    server.invite(server.addUser("zara", PASSWORD), miaId);
    Player mia(server);
    mia.signIn("mia", PASSWORD);
    mia.answer("You have one pending Reru Zevid request.", Player::OK);
    use(mia, Player::CHALLENGE);
    use(mia, Player::REQUESTS_TAB);

    const std::pair<const char*, const char*> cases[] = {
        {"nobody", "No player found with that username."},
        {"mia", "Sorry, you can't add yourself as a Reru Zevid."},
        {"leo", "You are already friends with leo."},
        {"zara", "zara has already invited you to be their Reru Zevid."}};
    for (const auto& [name, objection] : cases) {
        searchFor(mia, name);
        mia.answer(objection, Player::OK);
    }
    // A name of blanks must not start a search, so no popup may come, not even one saying that
    // nobody was found.
    mia.retype(mia.waitFor(FIELD), "  ");
    mia.key("enter");
    EXPECT_FALSE(mia.shows(Player::NOTIFICATION));

    mia.clickOn(Player::DECLINE);
    // Checked without settling first: the row goes on the click and does not wait for the server's
    // answer.
    EXPECT_FALSE(mia.shows(Player::ACCEPT));
    mia.waitFor(NO_REQUESTS);
    mia.settle();
    // While the request stood, this search said that zara had already invited mia. Now it offers
    // to add her, so the request is gone from the server as well.
    mia.retype(mia.waitFor(FIELD), "zara");
    mia.key("enter");
    mia.answer("Would you like to add zara", Player::NO);
    use(mia, Player::BUDDIES_TAB);
    EXPECT_THAT(buddyRows(mia), ElementsAre("leo|playBtn"));
}

TEST_F(Buddies, EachRowShowsHowItsChallengeStandsAndALongNameIsShortened) {
    // Sets up a game from the scores that exist. If the buddy has one, the buddy made the
    // challenge, and a score of mia's answers it. If she alone has one, the challenge is hers, and
    // with neither there is no game. So play("dan", {}, 40) leaves a challenge that waits for mia.
    const auto play = [&](const char* name, std::optional<int> mine, std::optional<int> theirs) {
        const int buddy = addBuddy(name);
        if (theirs) server.addGame(buddy, *theirs, miaId);
        if (mine) theirs ? server.answerChallenge(miaId, *mine, buddy) : server.addGame(miaId, *mine, buddy);
    };
    play("ava", 95, 120);
    play("ben", 120, 95);
    play("cleo", 7, 7);
    play("dan", {}, 40);
    play("lillifilippi1", 30, {});
    play("lillifilippi12", {}, {});
    play("WWWWWWWWWWWWW", {}, {});
    Player mia(server);
    mia.signIn("mia", PASSWORD);
    // Dan's is the one challenge that waits for her; the finished games and the one she started
    // are not counted.
    mia.answer("You have one pending challenge.", Player::OK);
    use(mia, Player::CHALLENGE);

    // Scores are given with mia's own first. A name of 13 narrow letters fits, and one of 14 is
    // cut to ten and three dots. The 13 W's are cut too, so it is the width that counts there; how
    // many remain may vary, hence the pattern.
    EXPECT_THAT(buddyRows(mia),
                ElementsAre("ava|You lost: 95 - 120|rematchBtn", "ben|You won: 120 - 95|rematchBtn",
                            "cleo|You tied: 7 - 7|rematchBtn", "dan|Your turn, their score : 40|yourTurnBtn",
                            "lillifilippi1|Their turn, you scored : 30|", "lillifilip...|playBtn",
                            MatchesRegex("W{5,9}\\.\\.\\.\\|playBtn")));
}

TEST_F(Buddies, FortyBuddiesScrollToTheLastWhoseButtonPlaysAgainAndAgain) {
    // Two digits in each number, so that "pal01" or "pal40" names one row and is not also part of
    // another.
    for (int number = 1; number <= 40; ++number) addBuddy(fmt::format("pal{:02}", number));
    Player mia(server);
    mia.signIn("mia", PASSWORD);

    // The second visit shows that a list closed after scrolling opens again at its top, with few
    // rows made and its buttons working.
    for (int visit = 0; visit < 2; ++visit) {
        use(mia, Player::CHALLENGE);
        // The rows are made as they come near the window: two windows' worth at first.
        EXPECT_THAT(mia.findAll(BUDDY_ROW), SizeIs(10));
        mia.waitUntilGone(SPINNER);
        const Driver::Query bar = Driver::ofClass("Shape");
        const Rect barAtTop = mia.waitFor(bar).bounds;

        // The first drag starts on a Play button, which must not count as a click.
        const Point play = mia.waitFor(Player::PLAY_BUDDY).centre();
        mia.drag(play, play - Point{0, 60});
        // More swipes than the list should need, so that it is stopped by its end and not by the
        // last swipe.
        for (int swipe = 0; swipe < 8; ++swipe) mia.drag({300, 620}, {300, 200});
        mia.frames(30);
        // The bar has reached the bottom of its track, 468 pixels below where it started.
        EXPECT_NEAR(mia.waitFor(bar).bounds.bottom(), barAtTop.y + 468, 2);
        const Rect last = mia.waitFor(Driver::text("pal40")).bounds;
        EXPECT_LT(last.bottom(), barAtTop.y + 468);
        // Rows that were made on the way down are kept, so by now there is one for each buddy.
        EXPECT_THAT(mia.findAll(BUDDY_ROW), SizeIs(40));

        // The buttons stand in one column, so the first button's x and the last name's y meet on
        // the last row's button.
        mia.click({play.x, last.centre().y});
        mia.waitFor(Player::START_GAME);
        EXPECT_FALSE(mia.shows(BUDDY_ROW));
        use(mia, Player::BACK_TO_MENU);
    }
}

TEST_F(Buddies, TheWheelScrollsTheListByStepsAsFarAsItsLastRow) {
    for (int number = 1; number <= 12; ++number) addBuddy(fmt::format("pal{:02}", number));
    Player mia(server);
    mia.signIn("mia", PASSWORD);
    use(mia, Player::CHALLENGE);
    const Driver::Query first = Driver::text("pal01"), bar = Driver::ofClass("Shape");
    const Point over = mia.waitFor(first).centre();
    const Rect barAtTop = mia.waitFor(bar).bounds;

    // One step of the wheel moves the list by 72 pixels.
    mia.wheel(over, -1);
    EXPECT_NEAR(mia.waitFor(first).centre().y, over.y - 72, 0.01);
    // Far more steps than twelve rows need. The list must stop at its end, and the 1000 steps back
    // must stop at the top, in exactly the old place, with nothing left over from the surplus.
    mia.wheel(over, -1000);
    EXPECT_NEAR(mia.waitFor(bar).bounds.bottom(), barAtTop.y + 468, 2);
    // The last row comes first in the tree.
    EXPECT_NEAR(mia.findAll(BUDDY_ROW).front().bounds.bottom(), barAtTop.y + 468, 2);
    mia.wheel(over, 1000);
    EXPECT_EQ(mia.waitFor(first).centre().y, over.y);
}

TEST_F(Buddies, RequestsAreAnsweredOneAfterAnother) {
    for (const char* name : {"ava", "ben", "cleo"}) server.invite(server.addUser(name, PASSWORD), miaId);
    Player mia(server);
    mia.signIn("mia", PASSWORD);
    mia.answer("You have three pending Reru Zevid requests.", Player::OK);
    use(mia, Player::CHALLENGE);
    use(mia, Player::REQUESTS_TAB);
    // An answered request leaves the list, so the next click meets the next one: ava is accepted,
    // ben declined and cleo accepted. That is why ben is missing from the list below.
    for (const Driver::Query& button : {Player::ACCEPT, Player::DECLINE, Player::ACCEPT}) use(mia, button);
    mia.waitFor(NO_REQUESTS);
    mia.settle();

    // A popup that is opened anew gets a mediator and lists of its own.
    use(mia, Player::CLOSE);
    use(mia, Player::CHALLENGE);
    EXPECT_THAT(buddyRows(mia), ElementsAre("ava|playBtn", "cleo|playBtn"));
}

TEST(OddLists, LineBreaksInANameOrASchoolShowAsSpaces) {
    LoopbackServer server;
    answerSignIn(server);
    // In a raw string the \n is left for the app's JSON parser, which turns it into a real line
    // break inside the name.
    server.on("/api/users/1/friends", {.body = R"([{"id":2,"username":"ava\nlee","avatarUrl":"/no-key.png"}])"});
    server.on("/api/users/1/challenges", {.body = "[]"});
    // The carriage return and line feed together must become one space, not two.
    server.on("/api/users/1/friend_requests", {.body = R"([{"id":3,"username":"ben\r\nbo","avatarUrl":"/x.png"}])"});
    server.on("/api/users/",
              {.body = R"([{"id":4,"username":"a\nb\nc","studentClasses":[{"schoolName":"x\ny\rz"}]}])"});

    Player mia(server.url());
    mia.signIn("mia", PASSWORD);
    use(mia, Player::CHALLENGE);
    EXPECT_THAT(buddyRows(mia), ElementsAre("ava lee|playBtn"));
    use(mia, Player::REQUESTS_TAB);
    EXPECT_TRUE(mia.shows(Driver::text("ben bo")));
    // What is typed does not matter here, as the fixed answer is the same user. The popup shows
    // the name from the answer, not the one searched for.
    searchFor(mia, "abc");
    mia.answer("Would you like to add a b c\nfrom x y z?", Player::NO);
}

TEST(OddLists, WhatTheServerSaysStaysOnOneLineOfTheLog) {
    LoopbackServer server;
    answerSignIn(server);
    // Once parsed, this address holds a real line break, a carriage return and an escape
    // character. Written to the log unchanged, its second half would stand there as an entry of
    // its own.
    server.on("/api/users/1/friends",
              {.body = R"([{"id":2,"username":"ava","avatarUrl":"/a.png\nERROR forged\r\u001b[2J"}])"});
    server.on("/api/users/1/challenges", {.body = "[]"});

    Player mia(server.url());
    mia.signIn("mia", PASSWORD);
    use(mia, Player::CHALLENGE);
    mia.frames(60);
    // The log must hold the escapes spelled out, a backslash and an "n", and a true line end only
    // after the closing quote.
    EXPECT_THAT(mia.log(), HasSubstr("avatar key from \"/a.png\\nERROR forged\\r\\x1B[2J\"\n"));
    EXPECT_THAT(mia.log(), Not(HasSubstr("\nERROR forged")));
}

TEST(OddLists, AMalformedRowIsLeftOutAndAnAnswerThatIsNoListIsAFailure) {
    LoopbackServer server;
    answerSignIn(server);
    // The null and the row with nothing but an id are left out, while the good rows around them
    // stay.
    server.on("/api/users/1/friends", {.body = R"([{"id":2,"username":"ava","avatarUrl":"/no-key.png"}, null, {"id":3},
                                                   {"id":4,"username":"ben","avatarUrl":"/1-2-3.png"}])"});
    // Only the last of these counts, and gives ben his score of 5. The others are no object, a
    // challenge from someone who is not a buddy and a state the app does not know, so ava looks
    // like a buddy without a challenge.
    server.on("/api/users/1/challenges", {.body = R"([7, {"id":1,"challengerId":9,"state":"my_turn"},
                                                      {"id":2,"challengerId":2,"state":"paused"},
                                                      {"id":3,"challengerId":4,"state":"my_turn","challengerScore":5}])"});
    // An object where a list belongs is treated differently from a bad row: the whole answer
    // fails, and after the message the student is back at the login.
    server.on("/api/users/1/friend_requests", {.body = R"({"requests":[]})"});

    Player mia(server.url());
    mia.signIn("mia", PASSWORD);
    use(mia, Player::CHALLENGE);
    EXPECT_THAT(buddyRows(mia), ElementsAre("ava|playBtn", "ben|Your turn, their score : 5|yourTurnBtn"));
    EXPECT_THAT(mia.findAll(SPINNER), IsEmpty());

    mia.clickOn(Player::REQUESTS_TAB);
    mia.answer("Could not load your list of Reru Zevid requests.", Player::OK);
    EXPECT_TRUE(mia.shows(Player::LOGIN));
    EXPECT_THAT(mia.findAll(Player::REQUESTS_TAB), IsEmpty());
}

TEST(BuddyPictures, APictureLargerThanItsFrameIsShrunkToFitIt) {
    LoopbackServer server;
    answerSignIn(server);
    // One picture that has the frame's design size, one of twice that, and one at the very limit,
    // which must still be accepted.
    answerBuddies(server, {pictureOf(64), pictureOf(128), pictureOf(ZDAvatarRequest::MAX_SIDE)});
    Player mia(server.url(), {"--size", "1920x1080"});
    openWithPictures(mia);

    const std::vector<Driver::Node> pictures = mia.findAll(PICTURE_FRAME);
    ASSERT_THAT(pictures, SizeIs(3));
    const Image screen = mia.shot();
    for (const Driver::Node& picture : pictures) {
        // The frame is 64 design pixels, and this screen is 1.5 times the design one.
        EXPECT_EQ(picture.bounds.width, 96);
        EXPECT_EQ(picture.bounds.height, 96);
        // The middle shows the picture's colour, so even the largest was scaled down and not left
        // out.
        EXPECT_EQ(screen.at(toInt(picture.centre().x), toInt(picture.centre().y)), PICTURE_COLOUR);
    }
}

TEST(BuddyPictures, ARowWhosePictureIsTooLongToFetchOrTooLargeToShowLooksLikeOneWithoutAPicture) {
    LoopbackServer server;
    answerSignIn(server);
    server.on("/api/users/1/friends", {.body = R"([{"id":2,"username":"ava","avatarUrl":"/avatars/1-1-2.png"},
                                                   {"id":3,"username":"ben","avatarUrl":""},
                                                   {"id":4,"username":"cy","avatarUrl":"/avatars/1-1-4.png"}])"});
    server.on("/api/users/1/challenges", {.body = "[]"});
    // It announces its length, which is all that the app reads of it.
    server.on("/avatars/1-1-2.png", {.body = std::string(2 << 20, 'x')});
    // Small on the wire, but its header says 4096 pixels a side, which no frame needs.
    server.on("/avatars/1-1-4.png", {.body = pictureOf(PictureSides::MAX)});
    Player mia(server.url());
    openWithPictures(mia);

    // Ben, who has no picture address, is the middle one whether the rows come first to last or
    // last to first, so frames[1] is the frame to compare the others with.
    const std::vector<Driver::Node> frames = mia.findAll(PICTURE_FRAME);
    ASSERT_THAT(frames, SizeIs(3));
    const Image screen = mia.shot();
    // Copies a frame's pixels row by row, so that two frames at different places on the screen can
    // be compared.
    const auto pixelsOf = [&screen](const Rect& bounds) {
        std::vector<Pixel> pixels;
        for (int y = toInt(bounds.y); y < toInt(bounds.bottom()); ++y)
            for (int x = toInt(bounds.x); x < toInt(bounds.right()); ++x) pixels.push_back(screen.at(x, y));
        return pixels;
    };
    EXPECT_EQ(pixelsOf(frames[0].bounds), pixelsOf(frames[1].bounds));
    EXPECT_EQ(pixelsOf(frames[2].bounds), pixelsOf(frames[1].bounds));
    // The two are refused at different points. Ava's fetch is given up, which is logged as status
    // 0; cy's arrives but is turned down as a picture.
    EXPECT_THAT(mia.log(), HasSubstr("Could not load the avatar of user #2: status 0"));
    EXPECT_THAT(mia.log(), HasSubstr("Could not load the avatar of user #4: the answer is no picture, or too large"));
}

TEST(BuddyPictures, ManyLargePicturesTakeNoMoreMemoryThanAsManySmallOnes) {
    // Each size gets a server and a player of its own, so nothing kept from the first run can
    // count in the second. The figure is read with the list still open and its pictures loaded.
    const auto bitmapBytesWith = [](int side) {
        LoopbackServer server;
        answerSignIn(server);
        answerBuddies(server, std::vector<std::string>(10, pictureOf(side)));
        Player mia(server.url());
        openWithPictures(mia);
        return mia.stats().bitmapBytes;
    };
    const size_t small = bitmapBytesWith(64), large = bitmapBytesWith(ZDAvatarRequest::MAX_SIDE);
    // Five per cent is left for small differences between the runs. Ten pictures held at their
    // full size would go well beyond that.
    EXPECT_LE(large, small * 1.05);
}

} // namespace
} // namespace zd
