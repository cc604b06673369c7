#include "support/Player.h"

#include <gmock/gmock.h>

namespace zd {
namespace {

constexpr const char* PASSWORD = "Tadpole-42";
constexpr int FRAMES_A_SECOND = 60;

class Menus : public testing::Test {
protected:
    StandInServer server;
    int miaId = server.addUser("mia", PASSWORD);
};

TEST_F(Menus, ALaunchWithNoServerEndsInAPracticeGameAndComesBack) {
    server.stop();
    Player mia(server);
    mia.waitFor(Driver::text("Checking Internet connection..."));
    mia.settle();
    mia.clickOn(Player::LOGIN);
    mia.answer("You can't log in when you are offline", Player::OK);

    mia.clickOn(Player::PRACTISE);
    mia.clickOn(Player::START_GAME);
    mia.frames(190 * FRAMES_A_SECOND);
    mia.clickOn(Player::CONTINUE);
    mia.waitFor(Player::LOGIN);
    EXPECT_THAT(mia.texts(), testing::IsEmpty());
}

TEST_F(Menus, AFinalIsReachedThroughPractise) {
    server.stop();
    Player mia(server,
               {"--build-type", "final", "--round", "grand-final", "--game", "2", "--finalist", "Mia", "--mascot", "3"},
               {{"ZENDRILL_ADMIN_CODE", "WORD"}});
    mia.settle();
    mia.clickOn(Player::PRACTISE);
    mia.waitFor(Player::START_GAME);
    EXPECT_TRUE(mia.shows(Driver::ofClass("GrandFinalistNameTag")));
    EXPECT_FALSE(mia.shows(Player::LEAVE_GAME));
}

TEST_F(Menus, BackAsksBeforeQuittingInAMenuOrOverAPopupAndDoesNothingInAGame) {
    Player mia(server);
    mia.settle();
    mia.key("back");
    mia.answer("Are you sure you want to quit?", Player::NO);
    // Over a popup too, which No leaves as it was.
    mia.openLoginPopup();
    mia.key("back");
    mia.answer("Are you sure you want to quit?", Player::NO);
    EXPECT_TRUE(mia.shows(Player::SUBMIT_LOGIN));
    mia.clickOn(Player::CLOSE);

    mia.clickOn(Player::PRACTISE);
    mia.waitFor(Player::START_GAME);
    mia.key("back");
    EXPECT_FALSE(mia.shows(Player::NOTIFICATION));
    mia.clickOn(Player::BACK_TO_MENU);
    mia.waitFor(Player::LOGIN);

    mia.key("back");
    EXPECT_FALSE(mia.exited());
    mia.answer("Are you sure you want to quit?", Player::YES);
    EXPECT_TRUE(mia.exited());
}

TEST_F(Menus, AMenuRestsFromGoingToTheBackgroundUntilThePlayerResumes) {
    Player mia(server);
    mia.signIn("mia", PASSWORD);
    mia.deactivate();
    mia.clickOn(Player::OPTIONS);
    mia.frames(30 * FRAMES_A_SECOND);
    mia.activate();
    EXPECT_FALSE(mia.shows(Player::SIGN_OUT));
    mia.answer("Paused.", Player::OK);

    mia.clickOn(Player::OPTIONS);
    mia.clickOn(Player::COPYRIGHT);
    mia.waitFor(Driver::textWith("SCOWL"));
    mia.clickOn(Player::CLOSE);
    EXPECT_FALSE(mia.shows(Driver::textWith("SCOWL")));
    EXPECT_TRUE(mia.shows(Player::SIGN_OUT));
}

TEST_F(Menus, ThePollTellsOfWhatIsNewOnlyWhileTheMainMenuShows) {
    constexpr int UNTIL_THE_NEXT_POLL = 21 * FRAMES_A_SECOND;
    Player mia(server);
    mia.signIn("mia", PASSWORD);
    mia.frames(1);
    server.invite(server.addUser("leo", "Newt-7"), miaId);
    mia.frames(UNTIL_THE_NEXT_POLL);
    mia.answer("You have one pending Reru Zevid request.", Player::OK);

    mia.clickOn(Player::PLAY);
    mia.waitFor(Player::START_GAME);
    server.invite(server.addUser("zara", "Toad-9"), miaId);
    mia.frames(UNTIL_THE_NEXT_POLL);
    EXPECT_FALSE(mia.shows(Player::NOTIFICATION));
    mia.clickOn(Player::BACK_TO_MENU);
    mia.answer("You have one pending Reru Zevid request.", Player::OK);
    EXPECT_TRUE(mia.shows(Player::PLAY));
}

TEST_F(Menus, ALongNameIsShortenedToFitItsPlate) {
    const std::pair<std::string, std::string> cases[] = {{"lillifilippi1", "lillifilippi1"},
                                                         {"lillifilippi12", "lillifilip\\.\\.\\."},
                                                         {"WWWWWWWWWWWWW", "W{5,9}\\.\\.\\."}};
    Player player(server);
    for (const auto& [name, shown] : cases) {
        server.addUser(name, PASSWORD);
        player.signIn(name, PASSWORD);
        EXPECT_THAT(player.texts(), testing::ElementsAre(testing::MatchesRegex(shown)));
        player.signOut();
    }
}

} // namespace
} // namespace zd
