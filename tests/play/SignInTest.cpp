#include "support/Player.h"
#include "support/TestKeyring.h"

#include <gmock/gmock.h>

namespace zd {
namespace {

using testing::HasSubstr;
using testing::Not;

constexpr const char* PASSWORD = "Tadpole-42";
constexpr const char* MIAS_ADDRESS = "zendrill://?%7B%22userName%22%3A%22mia%22%2C%22password%22%3A%22Tadpole-42%22%7D";

class SignIn : public testing::Test {
protected:
    void restartServer() {
        server.stop();
        server.start();
    }

    StandInServer server;
    int miaId = server.addUser("mia", PASSWORD);
};

TEST_F(SignIn, EmptyFieldsAndAWrongPasswordAreRefusedAndTheRightOneLeadsToTheMainMenu) {
    Player mia(server);
    mia.openLoginPopup();
    mia.clickOn(Player::SUBMIT_LOGIN);
    mia.answer("Please enter your username.", Player::OK);
    mia.fillInLogin("mia", "");
    mia.clickOn(Player::SUBMIT_LOGIN);
    mia.answer("Please enter your password.", Player::OK);
    mia.fillInLogin("mia", "Tadpole-41");
    mia.clickOn(Player::SUBMIT_LOGIN);
    mia.answer("Incorrect username or password.", Player::OK);
    EXPECT_FALSE(mia.shows(Player::SUBMIT_LOGIN));
    EXPECT_FALSE(mia.shows(Player::PLAY));

    mia.signIn("mia", PASSWORD);
    EXPECT_THAT(mia.texts(), testing::ElementsAre("mia"));
    EXPECT_FALSE(mia.shows(Player::LOGIN));
    EXPECT_THAT(mia.log(), Not(HasSubstr("Tadpole")));
}

TEST_F(SignIn, TheKeyboardAloneSignsIn) {
    Player mia(server);
    mia.openLoginPopup();
    mia.type("mia");
    mia.key("tab");
    mia.key("enter");
    mia.waitFor(Driver::text("Please enter your password."));

    // Over the alert, keys reach neither field and send nothing.
    mia.key("tab");
    mia.key("tab");
    mia.type(PASSWORD);
    mia.key("enter");
    mia.frames(30);
    EXPECT_THAT(mia.texts(), testing::ElementsAre("mia", "Password", "Please enter your password."));

    // Once it has gone, the password field has the focus again.
    mia.answer("Please enter your password.", Player::OK);
    mia.type(PASSWORD);
    mia.key("enter");
    mia.waitFor(Player::PLAY);
}

TEST_F(SignIn, SigningOutAsksFirstAndMakesWayForTheNextStudent) {
    server.addGame(miaId, 321);
    server.addGame(server.addUser("leo", "Newt-7"), 654);
    Player player(server);
    player.signIn("mia", PASSWORD);
    player.clickOn(Driver::text("mia"));
    player.clickOn(Player::SIGN_OUT);
    player.answer("Are you sure you want to sign out?", Player::NO);
    EXPECT_FALSE(player.shows(Player::SIGN_OUT));
    player.clickOn(Player::SCORES);
    player.waitFor(Driver::text("321"));
    player.clickOn(Player::CLOSE);

    player.signOut();
    player.signIn("leo", "Newt-7");
    player.clickOn(Player::SCORES);
    player.waitFor(Driver::text("654"));
    EXPECT_FALSE(player.shows(Driver::text("321")));
}

/// A desktop with a keyring, which keeps the logins that Remember me asks it to.
class RememberedSignIn : public SignIn {
protected:
    static void signInRememberedAndOut(Player& mia) {
        mia.openLoginPopup();
        mia.fillInLogin("mia", PASSWORD);
        mia.clickOn(Player::REMEMBER_ME);
        mia.clickOn(Player::SUBMIT_LOGIN);
        mia.signOut();
    }

    const TestKeyring keyring;
    const Environment desktop{{"DBUS_SESSION_BUS_ADDRESS", std::getenv("DBUS_SESSION_BUS_ADDRESS")}};
};

TEST_F(RememberedSignIn, ARememberedLoginOutlastsSigningOutAndFillsThePopupInTheNextRun) {
    {
        Player mia(server, {}, desktop);
        signInRememberedAndOut(mia);
    }
    Player mia(server, {}, desktop);
    mia.openLoginPopup();
    EXPECT_THAT(mia.texts(), testing::AllOf(testing::Contains("mia"), Not(testing::Contains(PASSWORD))));
    // The focus passes over the remembered password and leaves it as it is.
    mia.key("tab");
    mia.key("enter");
    mia.waitFor(Player::PLAY);
}

TEST_F(RememberedSignIn, TwoCopiesOfTheAppAtOnceKeepEachOthersRememberedLogins) {
    server.addUser("leo", "Newt-7");
    Player mia(server, {}, desktop);
    signInRememberedAndOut(mia);
    mia.openLoginPopup();
    {
        Player leo(server, {}, desktop);
        leo.openLoginPopup();
        // Remember me is still on from mia's login, which the popup filled in.
        leo.fillInLogin("leo", "Newt-7");
        leo.clickOn(Player::SUBMIT_LOGIN);
        leo.waitFor(Player::PLAY);
    }
    mia.clickOn(Player::SUBMIT_LOGIN);
    mia.waitFor(Player::PLAY);

    // The password field fills in itself for a name whose password is remembered.
    Player next(server, {}, desktop);
    next.openLoginPopup();
    const auto fields = next.findAll(Driver::ofClass("InputTextField"));
    next.retype(fields.at(0), "leo");
    next.click(fields.at(1).centre());
    next.clickOn(Player::SUBMIT_LOGIN);
    next.waitFor(Player::PLAY);
    EXPECT_TRUE(next.shows(Driver::text("leo")));
}

TEST_F(SignIn, ALaunchAddressSignsInByItself) {
    Player mia(server, {MIAS_ADDRESS});
    mia.waitFor(Player::PLAY);
    EXPECT_TRUE(mia.shows(Driver::text("mia")));
    EXPECT_THAT(mia.log(), Not(HasSubstr("Tadpole")));
}

TEST_F(SignIn, ALaunchAddressWithoutTwoProperTextsIsIgnored) {
    for (const char* address :
         {R"(zendrill://?{"userName":"mia","password":""})", R"(zendrill://?{"userName":"mia","password":42})",
          R"(zendrill://?{"password":"Tadpole-42"})", R"(zendrill://?{"userName":"mia","password":"Tadpole-42")",
          R"(zendrill:{"userName":"mia","password":"Tadpole-42"})"}) {
        Player mia(server, {address});
        mia.openLoginPopup();
        EXPECT_THAT(mia.log(), Not(testing::AnyOf(HasSubstr("Login Attempt Started"), HasSubstr("Tadpole"))))
            << address;
    }
}

TEST_F(SignIn, ARecommendedUpgradeOnlyDelaysTheLaunchAddress) {
    server.options().latestVersion = "99.0";
    restartServer();
    Player mia(server, {MIAS_ADDRESS});
    mia.waitFor(Driver::textWith("A new version of this app is now available!"));
    mia.frames(60);
    EXPECT_FALSE(mia.shows(Player::PLAY));
    mia.clickOn(Player::OK);
    mia.waitFor(Player::PLAY);
}

TEST_F(SignIn, AForcedUpgradeCannotBeGotRound) {
    server.options().minimumVersion = "99.0";
    restartServer();
    const Driver::Query demand = Driver::textWith("An important update to this app has been released.");
    Player mia(server, {MIAS_ADDRESS});
    mia.waitFor(demand);
    EXPECT_FALSE(mia.shows(Player::OK));

    mia.key("back");
    mia.answer("Are you sure you want to quit?", Player::NO);
    mia.deactivate();
    mia.activate();
    mia.answer("Paused.", Player::OK);
    mia.clickOn(Player::LOGIN);
    mia.clickOn(Player::PRACTISE);
    mia.frames(60);
    EXPECT_TRUE(mia.shows(demand));
    EXPECT_TRUE(mia.shows(Player::LOGIN));
    EXPECT_FALSE(mia.shows(Player::SUBMIT_LOGIN));
}

TEST_F(SignIn, LogoutOnTheNoConnectionPopupSignsOutWithoutTheServer) {
    constexpr int UNTIL_THE_NEXT_POLL = 21 * 60;
    server.addGame(miaId, 321);
    Player mia(server);
    const auto expectSignedOutForGood = [&] {
        mia.answer("No Internet connection detected.", Player::LOGOUT);
        EXPECT_TRUE(mia.shows(Player::LOGIN));
        server.start();
        mia.frames(UNTIL_THE_NEXT_POLL);
        EXPECT_TRUE(mia.shows(Player::LOGIN));
        EXPECT_THAT(mia.texts(), testing::IsEmpty());
    };

    // The poll finds the connection gone while the scores are open.
    mia.signIn("mia", PASSWORD);
    mia.clickOn(Player::SCORES);
    mia.waitFor(Driver::text("321"));
    server.stop();
    mia.frames(UNTIL_THE_NEXT_POLL);
    expectSignedOutForGood();

    // A game waits, behind its waiting popup, to be activated.
    mia.signIn("mia", PASSWORD);
    mia.clickOn(Player::PLAY);
    mia.waitFor(Player::START_GAME);
    server.stop();
    mia.clickOn(Player::START_GAME);
    expectSignedOutForGood();
    EXPECT_THAT(mia.log(), Not(HasSubstr("Logout Attempt Started")));
}

} // namespace
} // namespace zd
