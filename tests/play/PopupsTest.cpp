#include "support/Player.h"
#include "support/TestKeyring.h"

#include <gmock/gmock.h>

namespace zd {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

const Driver::Query FIELD = Driver::ofClass("InputTextField");
const Driver::Query TICKED = Driver::art("ZDLoginPopupView.RememberMeToggle2");

class Popups : public testing::Test {
protected:
    StandInServer server;
    int miaId = server.addUser("mia", "Tadpole-42");
};

/// A computer that several students share, with a keyring.
class SharedComputer : public Popups {
protected:
    void signInAndOut(const std::string& name, const std::string& password, bool rememberMe) {
        player.openLoginPopup();
        player.fillInLogin(name, password);
        if (player.shows(TICKED) != rememberMe) player.clickOn(Player::REMEMBER_ME);
        player.clickOn(Player::SUBMIT_LOGIN);
        player.signOut();
    }

    void changeNameTo(const std::string& name) { player.retype(player.findAll(FIELD).at(0), name); }

    const TestKeyring keyring;
    Player player{server, {}, {{"DBUS_SESSION_BUS_ADDRESS", std::getenv("DBUS_SESSION_BUS_ADDRESS")}}};
};

TEST_F(Popups, ALoginCanBeSentWithEnterAndLosesItsSpaces) {
    Player mia(server);
    mia.openLoginPopup();
    // The name field has the focus, and so its prompt has gone.
    EXPECT_THAT(mia.texts(), ElementsAre("", "Password"));
    EXPECT_FALSE(mia.shows(TICKED));

    mia.type(" m ia");
    mia.clickOn(Driver::text("Password"));
    mia.key("enter");
    mia.waitFor(Driver::text("Please enter your password."));
    mia.type("unseen");
    mia.clickOn(Player::OK);
    // The password field has the focus again, and nothing of what was typed over the alert.
    EXPECT_THAT(mia.texts(), ElementsAre(" m ia", ""));

    mia.clickOn(Driver::text(" m ia"));
    mia.clickOn(Driver::text("Password"));
    mia.type("Tadpole-42");
    EXPECT_THAT(mia.texts(), ElementsAre(" m ia", "**********"));
    mia.key("enter");
    mia.waitFor(Player::PLAY);
    EXPECT_TRUE(mia.shows(Driver::text("mia")));
}

TEST_F(Popups, TheQuitQuestionTakesTheKeysFromTheFieldBeneathAndNoGivesThemBack) {
    Player mia(server);
    mia.openLoginPopup();
    mia.fillInLogin("mia", "Tadpole-4");
    mia.key("back");
    mia.type("x");
    mia.key("enter");
    mia.frames(30);
    EXPECT_THAT(mia.texts(), ElementsAre("mia", "*********", "Are you sure you want to quit?"));
    mia.answer("Are you sure you want to quit?", Player::NO);
    mia.type("2");
    EXPECT_THAT(mia.texts(), ElementsAre("mia", "**********"));
    mia.key("enter");
    mia.waitFor(Player::PLAY);
}

TEST_F(Popups, APasswordTypedBeforeTheNameIsKept) {
    Player mia(server);
    mia.openLoginPopup();
    mia.clickOn(Driver::text("Password"));
    mia.type("Tadpole-42");
    mia.clickOn(Driver::text("Username"));
    mia.type("mia");
    mia.clickOn(Player::SUBMIT_LOGIN);
    mia.waitFor(Player::PLAY);
}

TEST_F(Popups, TabAndShiftTabGoRoundTheTwoFields) {
    Player mia(server);
    mia.openLoginPopup();
    mia.type("mi");
    mia.key("shift+tab");
    mia.type("Tadpole-42");
    EXPECT_THAT(mia.texts(), ElementsAre("mi", "**********"));
    mia.key("tab");
    mia.type("a");
    EXPECT_THAT(mia.texts(), ElementsAre("mia", "**********"));
    mia.clickOn(Player::SUBMIT_LOGIN);
    mia.waitFor(Player::PLAY);
}

TEST_F(Popups, TabBackIntoThePasswordKeepsItUnlessTheNameChangedAndEnterSignsInFromEitherField) {
    Player mia(server);
    mia.openLoginPopup();
    mia.type("mi");
    mia.key("tab");
    mia.type("Tadpole-42");
    mia.key("tab");
    mia.key("tab");
    EXPECT_THAT(mia.texts(), ElementsAre("mi", "**********"));

    mia.key("shift+tab");
    mia.type("a");
    mia.key("tab");
    EXPECT_THAT(mia.texts(), ElementsAre("mia", ""));
    mia.type("Tadpole-42");
    mia.key("shift+tab");
    mia.key("enter");
    mia.waitFor(Player::PLAY);
}

TEST_F(Popups, OnATabletTheLoginPopupWaitsForATapOnAField) {
    Player mia(server, {"--device", "touch"});
    mia.openLoginPopup();
    mia.type("x");
    EXPECT_THAT(mia.texts(), ElementsAre("Username", "Password"));

    // A keyboard attached to it can still go in.
    mia.key("tab");
    mia.type("mia");
    mia.clickOn(Driver::text("Password"));
    mia.type("Tadpole-42");
    mia.key("enter");
    mia.waitFor(Player::PLAY);
}

TEST_F(SharedComputer, TypingIntoARememberedPasswordReplacesIt) {
    signInAndOut("mia", "Tadpole-42", true);
    server.addUser("mia", "Frog-9");

    player.openLoginPopup();
    player.clickOn(FIELD);
    player.type("Frog-9");
    EXPECT_THAT(player.texts(), ElementsAre("mia", "******"));
    player.clickOn(Player::SUBMIT_LOGIN);
    player.signOut();
    player.openLoginPopup();
    EXPECT_THAT(player.texts(), ElementsAre("mia", "******"));
    EXPECT_TRUE(player.shows(TICKED));
}

TEST_F(SharedComputer, ThePasswordFollowsTheNameAndIsForgottenWithRememberMeOff) {
    server.addUser("leo", "Newt-7");
    signInAndOut("mia", "Tadpole-42", true);
    signInAndOut("leo", "Newt-7", false);

    player.openLoginPopup();
    EXPECT_THAT(player.texts(), ElementsAre("leo", "Password"));
    EXPECT_FALSE(player.shows(TICKED));
    changeNameTo("mia");
    player.clickOn(FIELD);
    EXPECT_THAT(player.texts(), ElementsAre("mia", "**********"));
    EXPECT_TRUE(player.shows(TICKED));

    // Mia's password must not go out under another name.
    changeNameTo("leo");
    player.clickOn(Player::SUBMIT_LOGIN);
    player.answer("Please enter your password.", Player::OK);

    changeNameTo("mia");
    player.clickOn(FIELD);
    player.clickOn(Player::REMEMBER_ME);
    player.clickOn(Player::SUBMIT_LOGIN);
    player.signOut();
    player.openLoginPopup();
    EXPECT_THAT(player.texts(), ElementsAre("mia", "Password"));
}

TEST_F(SharedComputer, AHalfFilledFormIsNotRememberedAndForgetsNothing) {
    server.addUser("leo", "Newt-7");
    signInAndOut("mia", "Tadpole-42", true);

    // Only the sign-in at the end writes the keyring, together with whatever the refused forms have left behind.
    player.openLoginPopup();
    for (const auto& [name, password] : {std::pair{"mia", ""}, {"", "Stray-1"}}) {
        player.fillInLogin(name, password);
        player.clickOn(Player::SUBMIT_LOGIN);
        player.answer("Please enter your", Player::OK);
    }
    player.fillInLogin("leo", "Newt-7");
    player.clickOn(Player::SUBMIT_LOGIN);
    player.signOut();

    player.openLoginPopup();
    for (const auto& [name, shown] : {std::pair{"mia", "**********"}, {"Username", ""}}) {
        changeNameTo(name);
        player.clickOn(FIELD);
        EXPECT_THAT(player.texts(), ElementsAre(name, shown));
    }
}

TEST_F(Popups, TopScoresStandBesideTheirPlacesAndCoverTheMenu) {
    Player mia(server);
    mia.signIn("mia", "Tadpole-42");
    mia.clickOn(Player::SCORES);
    mia.waitFor(Player::CLOSE);
    EXPECT_THAT(mia.texts(), ElementsAre("mia"));
    mia.clickOn(Player::OPTIONS);
    EXPECT_FALSE(mia.shows(Player::SIGN_OUT));
    mia.frames(30);
    mia.clickOn(Player::CLOSE);

    for (const int score : {70, 12345, 980}) server.addGame(miaId, score);
    mia.clickOn(Player::SCORES);
    const Rect best = mia.waitFor(Driver::text("12345")).bounds;
    for (const auto& [place, score] : {std::pair{"1", "12345"}, {"2", "980"}, {"3", "70"}}) {
        const Rect cell = mia.waitFor(Driver::text(score)).bounds;
        EXPECT_EQ(mia.waitFor(Driver::text(place)).bounds.y, cell.y) << score;
        EXPECT_NEAR(cell.right(), best.right(), 1) << score;
    }
}

void openTheCopyrightPage(Player& mia) {
    mia.signIn("mia", "Tadpole-42");
    mia.clickOn(Player::OPTIONS);
    mia.clickOn(Player::COPYRIGHT);
}

TEST_F(Popups, TheCopyrightPageScrollsAndClosesFromTheScreensCorner) {
    const Driver::Query page = Driver::ofClass("HtmlTextField");
    Player mia(server, {"--size", "1920x1080"});
    openTheCopyrightPage(mia);
    const Driver::Node top = mia.waitFor(page);
    for (const char* notice : {"Kevin Atkinson", "SIL OPEN FONT LICENSE", "Sam Lantinga", "Daniel Stenberg"})
        EXPECT_THAT(*top.text, HasSubstr(notice));

    mia.drag({960, 900}, {960, 300});
    mia.frames(30);
    EXPECT_LE(mia.waitFor(page).bounds.y, top.bounds.y - 600);

    const Rect close = mia.waitFor(Player::CLOSE).bounds;
    EXPECT_NEAR(close.right(), 1920 - 14, 2);
    EXPECT_NEAR(close.y, 14, 2);
    mia.clickOn(Player::CLOSE);
    EXPECT_FALSE(mia.shows(page));
    mia.clickOn(Player::SIGN_OUT);
    mia.waitFor(Player::YES);
}

TEST_F(Popups, TheWheelScrollsTheCopyrightPageByStepsAsFarAsADragWould) {
    const Driver::Query page = Driver::ofClass("HtmlTextField");
    Player mia(server, {"--size", "1920x1080"});
    openTheCopyrightPage(mia);
    const double top = mia.waitFor(page).bounds.y;
    const auto scrolledBy = [&](double notches) {
        mia.wheel({960, 600}, notches);
        return mia.waitFor(page).bounds.y - top;
    };
    // A notch is 72 design pixels, which are 1.5 of this screen's.
    EXPECT_EQ(scrolledBy(1), 0);
    EXPECT_NEAR(scrolledBy(-1), -108, 0.01);
    EXPECT_NEAR(scrolledBy(-0.5), -162, 0.01);
    const double end = scrolledBy(-1000);
    EXPECT_LT(end, -1000);
    EXPECT_EQ(scrolledBy(1000), 0);

    for (int swipe = 0; swipe < 10; ++swipe) mia.drag({960, 1000}, {960, 100});
    mia.frames(30);
    EXPECT_NEAR(mia.waitFor(page).bounds.y - top, end, 0.01);
}

} // namespace
} // namespace zd
