/*
 * Checks how the launcher's root shows popups on request, replaces and hides them, and answers
 * their buttons. send() puts a request into the launcher's core, clickButton() answers it, and
 * popups() tells what is open. A new request takes the place of the popup before it, while the
 * no-connection popup stands apart. The question about quitting displaces a popup too, but gives
 * it back after No unless it was hidden or superseded in between.
 */
#include "common/model/AccomplishmentVO.h"
#include "common/model/ErrorVO.h"
#include "common/tools/PopupConsts.h"
#include "platform/host/Application.h"
#include "support/ShellTest.h"

namespace zd {
namespace {

using namespace testing;

class RootPopups : public ShellTest {
protected:
    RootPopups() { startOfflineLauncher(); }

    static void send(std::string_view name, Body body = {}) { launcherCore().sendNotification(name, std::move(body)); }

    Application& app = Application::getInstance();
};

TEST_F(RootPopups, EachRequestShowsItsTypeInPlaceOfTheLast) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {QLFacade::SHOW_ALERT_POPUP, "popupTypeAlert"},
        {QLFacade::SHOW_ERROR_POPUP, "popupTypeError"},
        {QLFacade::SHOW_SUCCESS_POPUP, "popupTypeSuccess"},
        {QLFacade::SHOW_QUERY_POPUP, "popupTypeQuery"},
        {QLFacade::SHOW_TIP_POPUP, "popupTypeTip"},
        {QLFacade::SHOW_SAVING_POPUP, "popupTypeSaving"},
        {QLFacade::SHOW_MISSING_FILE_POPUP, "popupTypeMissingFile"},
        {QLFacade::SHOW_NON_CLOSEABLE_POPUP, "popupTypeNonCloseable"},
        {QLFacade::SHOW_SIGNING_IN_POPUP, "popupTypeSigningIn"},
    };
    for (const auto& [request, type] : cases) {
        // The request's name doubles as the popup's text. Nothing is hidden between rounds, so a
        // single entry with the new name shows that the last popup was replaced.
        send(request, request);
        ASSERT_THAT(popups(), ElementsAre(request));
        EXPECT_EQ(findAll<NotificationPopupView>().front()->popupType(), type);
        // Comparing two booleans checks both directions: the cover is invisible for the saving
        // popup and visible for the other types.
        EXPECT_EQ(findAll<DarkCoverComponent>().front()->alpha() == 0, type == "popupTypeSaving") << type;
    }
}

TEST_F(RootPopups, AMissingTextIsEmptyExceptWhileSavingAndHidingRemovesAnyType) {
    // A number is no text, so the popup comes up empty; the saving popup below falls back on its
    // own words instead.
    send(QLFacade::SHOW_ALERT_POPUP, 7);
    EXPECT_THAT(popups(), ElementsAre(""));
    // The request to hide names the saving popup but removes the alert as well.
    send(QLFacade::HIDE_SAVING_POPUP);
    EXPECT_THAT(popups(), IsEmpty());

    send(QLFacade::SHOW_SAVING_POPUP);
    EXPECT_THAT(popups(), ElementsAre("Saving score.\n Please wait."));
    send(QLFacade::HIDE_SIGNING_IN_POPUP);
    // The second request finds nothing to hide and must do no harm.
    send(QLFacade::HIDE_SIGNING_IN_POPUP);
    EXPECT_THAT(popups(), IsEmpty());
}

TEST_F(RootPopups, FileDetailsOpensOnlyAWebAddressAndLeavesThePopupOpen) {
    Lines opened;
    app.setAddressOpener([&](const std::string& address) { opened.push_back(address); });
    const auto heard = record(launcherCore(), {QLFacade::POPUP_CANCEL_CLICK});
    send(QLFacade::SHOW_MISSING_FILE_POPUP, "Missing");

    // The file address is ignored and the web address opened. The popup stays through both clicks,
    // or the next button could not be found.
    for (const char* address : {"file:///etc/passwd", "https://files.invalid/a.mp3"}) {
        ErrorVO::getInstance().errorRemoteURLToNavigateTo = address;
        clickButton("fileDetailsBtn");
    }
    EXPECT_THAT(opened, ElementsAre("https://files.invalid/a.mp3"));

    clickButton("cancelBtn");
    EXPECT_THAT(heard->take(), ElementsAre("QLFacade.popupCancelClick Missing"));
    EXPECT_THAT(popups(), IsEmpty());
}

TEST_F(RootPopups, AwardsAreShownOneAfterAnother) {
    AccomplishmentVO& awards = AccomplishmentVO::getInstance();
    awards.addAwardObj(AccomplishmentVO::AWARD_CREDITS, "5");
    awards.addAwardObj(AccomplishmentVO::AWARD_CREDITS, "7");
    const auto heard = record(launcherCore(), {QLFacade::POPUP_OK_CLICK_LAST_AWARD});
    // The two awards are already waiting, but OK on an ordinary popup must neither show them nor
    // count as the last award.
    send(QLFacade::SHOW_ALERT_POPUP, "No award");
    clickButton("okBtn");

    send(QLFacade::SHOW_AWARD_SUCCESS_POPUP);
    for (const char* award : {"You have earned 5 credits!", "You have earned 7 credits!"}) {
        EXPECT_THAT(popups(), ElementsAre(award));
        // Checked before each click, so the notification may come only after the second award's
        // OK.
        EXPECT_THAT(heard->notes, IsEmpty());
        clickButton("okBtn");
    }
    EXPECT_THAT(popups(), IsEmpty());
    EXPECT_THAT(heard->notes, SizeIs(1));
}

TEST_F(RootPopups, BackAsksBeforeQuitting) {
    app.pressBack();
    EXPECT_THAT(popups(), ElementsAre("Are you sure you want to quit?"));
    clickButton("noBtn");
    EXPECT_THAT(popups(), IsEmpty());
    EXPECT_FALSE(app.hasExited());

    app.pressBack();
    clickButton("yesBtn");
    EXPECT_TRUE(app.hasExited());
}

TEST_F(RootPopups, OkOnTheConnectionTimeOutQuits) {
    // OK quits because of this text; other error popups are closed by the same button without
    // leaving the app.
    send(QLFacade::SHOW_ERROR_POPUP, PopupConsts::LOBBY_URL_MONITOR_TIMEOUT_ERROR);
    clickButton("okBtn");
    EXPECT_TRUE(app.hasExited());
}

TEST_F(RootPopups, NoToQuittingBringsBackTheDisplacedPopupWhereItLay) {
    send(QLFacade::SHOW_NON_CLOSEABLE_POPUP, "Update");
    send(QLFacade::SHOW_NO_CONNECTION_POPUP);
    app.pressBack();
    // The second press meets the question itself. It must not take the question for the displaced
    // popup, or No would bring that back instead of "Update".
    app.pressBack();
    clickButton("noBtn");
    // The order counts: "Update" returns to its place ahead of the no-connection popup, not behind
    // it.
    EXPECT_THAT(popups(), ElementsAre("Update", HasSubstr("No Internet")));
    EXPECT_EQ(findAll<NotificationPopupView>().front()->popupType(), "popupTypeNonCloseable");
}

TEST_F(RootPopups, ADisplacedPopupThatWasHiddenOrSupersededStaysAway) {
    send(QLFacade::SHOW_SIGNING_IN_POPUP, "Signing in");
    app.pressBack();
    // Hiding takes the question away and also drops the popup it displaced, so No to the next
    // question has nothing to bring back.
    send(QLFacade::HIDE_SIGNING_IN_POPUP);
    app.pressBack();
    clickButton("noBtn");
    EXPECT_THAT(popups(), IsEmpty());

    send(QLFacade::SHOW_SIGNING_IN_POPUP, "Signing in");
    app.pressBack();
    // Another popup has replaced the question, so its No must not be taken for an answer about
    // quitting, and the old popup stays away.
    send(QLFacade::SHOW_QUERY_POPUP, "Another question");
    clickButton("noBtn");
    EXPECT_THAT(popups(), IsEmpty());
}

TEST_F(RootPopups, WhileLeavingLosesWorkTheWindowAndBackAskAlikeAndOnlyTheirOwnYesQuits) {
    // Lives until the end of the test, so both ways out have to ask in every round.
    const LeavingHold hold;
    const std::pair<const char*, std::function<void()>> WAYS_OUT[] = {{"close", [this] { app.requestClose(); }},
                                                                      {"back", [this] { app.pressBack(); }}};
    for (const auto& [name, leave] : WAYS_OUT) {
        SCOPED_TRACE(name);
        // The question gets no answer when a popup takes its place, and a game may ask the same one later.
        for (const std::string_view supersede : {QLFacade::HIDE_SAVING_POPUP, QLFacade::SHOW_RETRY_ERROR_POPUP}) {
            leave();
            EXPECT_THAT(popups(), ElementsAre(PopupConsts::QUIT_ZENDRILL_QUERY));
            // The first request only hides the question; the second puts a popup with this text in
            // its place.
            send(supersede, "Could not save");
            // This has the same words as the launcher's question but comes as an ordinary request.
            // Its Yes must not quit, so the text alone cannot decide.
            send(QLFacade::SHOW_QUERY_POPUP, PopupConsts::QUIT_ZENDRILL_QUERY);
            clickButton("yesBtn");
            EXPECT_FALSE(app.hasExited()) << supersede;
        }

        send(QLFacade::SHOW_RETRY_ERROR_POPUP, "Could not save");
        leave();
        clickButton("noBtn");
        EXPECT_THAT(popups(), ElementsAre("Could not save"));
        EXPECT_FALSE(app.hasExited());
    }
    // The last question comes from the way out itself, and now Yes has to quit.
    app.pressBack();
    clickButton("yesBtn");
    EXPECT_TRUE(app.hasExited());
}

TEST_F(RootPopups, TheNoConnectionPopupStandsApartAndMayLackLogout) {
    const auto heard = record(launcherCore(), {QLFacade::RETRY_REQUEST});
    // The stage has buttons before any popup opens, so they are counted first and the popup's own
    // are the difference: two with logout, one without.
    const size_t keyboardButtons = findAll<ButtonComponent>().size();
    send(QLFacade::SHOW_NO_CONNECTION_POPUP);
    EXPECT_THAT(findAll<ButtonComponent>(), SizeIs(keyboardButtons + 2));
    // The body false leaves out logout. One extra button instead of three shows that this popup
    // replaced the earlier one, and the hiding request below does not touch it.
    send(QLFacade::SHOW_NO_CONNECTION_POPUP, false);
    send(QLFacade::HIDE_SAVING_POPUP);
    EXPECT_THAT(findAll<ButtonComponent>(), SizeIs(keyboardButtons + 1));

    clickButton("retryBtn");
    EXPECT_THAT(heard->take(), ElementsAre("QLFacade.retryRequest"));
    EXPECT_THAT(popups(), IsEmpty());
}

} // namespace
} // namespace zd
