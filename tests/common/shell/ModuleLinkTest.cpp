/*
 * Runs a launcher with a module inside and checks which notifications cross between their two
 * cores, with or without a body, and what is left when the module goes. Most tests start a module,
 * send through one core or click a popup's button, and compare what a recorder in the other core
 * heard. Popups asked for by the module appear at the launcher, and the clicks travel back. The
 * last test runs a module with no launcher, where its own core has to do both. A recorder must be
 * registered before the sending it is meant to hear.
 */
#include "common/model/ErrorVO.h"
#include "common/tools/PopupConsts.h"
#include "common/tools/QLLogger.h"
#include "support/ShellTest.h"

namespace zd {
namespace {

using namespace testing;

class ModuleLink : public ShellTest {
protected:
    ModuleLink() { startOfflineLauncher(); }

    /// Sends each name with a text in one core, and gives what the other core hears.
    Lines cross(Facade& from, Facade& to, const Mediator::Interests& names) {
        // Registered before the loop, so it hears each name sent. The lines it gives hold the name
        // alone if the body got lost on the way, and the name followed by "text" if it came along.
        const auto heard = record(to, names);
        for (const std::string_view name : names) from.sendNotification(name, "text");
        return heard->take();
    }
};

TEST_F(ModuleLink, TheLauncherShowsAModulesPopupAndPassesTheClickBackAndNothingOfTheModuleOutlivesItsExit) {
    // Counted before the module exists, so an equal count after its exit shows that no display
    // object stayed behind.
    const size_t objectsAtTheMenu = DisplayObject::liveCount();
    // A weak handle turns false when its object is gone. The menu has to go as soon as the module
    // takes its place, the module when it exits.
    const Weak<QLView> menu = launcher->curView();

    const Weak<TestModule> module = &startModule();
    EXPECT_FALSE(menu);
    module->createCurView(make<QLView>());
    // The last flag makes this mediator persistent, the kind that survives a change of view, so
    // the module's exit has to deal with that kind too.
    moduleCore().registerMediator(make<QLMediator>("persistent", *module->addChild(make<QLView>()), true, true));
    const auto replies = record(moduleCore(), {QLFacade::POPUP_YES_CLICK, QLFacade::POPUP_NO_CLICK});

    moduleCore().sendNotification(QLFacade::SHOW_QUERY_POPUP, "Leave?");
    EXPECT_THAT(popups(), ElementsAre("Leave?"));
    // The search starts at the module and finds nothing, so the popup hangs elsewhere in the
    // launcher's tree.
    EXPECT_THAT(findAll<NotificationPopupView>(*module.get()), IsEmpty());
    clickButton("yesBtn");
    // The click comes back with the popup's text as its body, which tells the module what was
    // answered. Had the No click been sent as well, it would show up here.
    EXPECT_THAT(replies->take(), ElementsAre("QLFacade.popupYesClick Leave?"));
    EXPECT_THAT(popups(), IsEmpty());

    moduleCore().sendNotification(QLFacade::EXIT_MODULE);
    EXPECT_FALSE(module);
    EXPECT_EQ(DisplayObject::liveCount(), objectsAtTheMenu);
    EXPECT_THAT(launcher->hooks, ElementsAre("module replaced"));

    // The module's core can still be sent to after the exit, but the request must no longer reach
    // the launcher.
    moduleCore().sendNotification(QLFacade::SHOW_ERROR_POPUP, "A late answer");
    EXPECT_THAT(popups(), IsEmpty());
}

TEST_F(ModuleLink, TheLaunchersNotificationsReachTheModuleAndOnlySomeKeepTheirBody) {
    startModule();
    // These are sent with "text" too, but must arrive as bare names, in the order of sending.
    const Mediator::Interests plain = {
        QLFacade::DEACTIVATE_APP,   QLFacade::REACTIVATE_APP,          QLFacade::CLEAR_ALL_PROXIES,
        QLFacade::RETRY_REQUEST,    QLFacade::SET_TO_ONLINE_MODE,      QLFacade::SET_TO_OFFLINE_MODE,
        QLFacade::KEYBOARD_OPENED,  QLFacade::KEYBOARD_CLOSED,         QLFacade::POPUP_OK_CLICK_LAST_AWARD,
        QLFacade::KEYBOARD_CLOSING, QLFacade::KEYBOARD_RETURN_PRESSED, QLFacade::KEYBOARD_DELETE_LAST_CHARACTER};
    const Mediator::Interests withBody = {QLFacade::POPUP_YES_CLICK,
                                          QLFacade::POPUP_NO_CLICK,
                                          QLFacade::POPUP_OK_CLICK,
                                          QLFacade::POPUP_CANCEL_CLICK,
                                          QLFacade::KEYBOARD_APPEND_CHARACTER,
                                          QLFacade::KEYBOARD_RECENTER_TEXT_CONTENT};

    EXPECT_THAT(cross(launcherCore(), moduleCore(), plain), ElementsAreArray(plain));
    // Each name gets a recorder of its own, so exactly one line with name and text has to arrive
    // for it.
    for (const std::string_view name : withBody)
        EXPECT_THAT(cross(launcherCore(), moduleCore(), {name}), ElementsAre(std::string(name) + " text"));
    // Neither of these goes from launcher to module. SHOW_TIP_POPUP does cross in the other
    // direction, so the two directions have separate lists.
    EXPECT_THAT(cross(launcherCore(), moduleCore(), {QLFacade::POPUP_CLOSE_CLICK, QLFacade::SHOW_TIP_POPUP}),
                IsEmpty());
}

TEST_F(ModuleLink, TheModulesNotificationsReachTheLauncherAndOnlySomeKeepTheirBody) {
    startModule();
    const Mediator::Interests plain = {QLFacade::KEYBOARD_HIDE, QLFacade::USER_VO_UPDATED};
    const Mediator::Interests withBody = {
        QLFacade::KEYBOARD_SHOW,           QLFacade::SHOW_ALERT_POPUP,        QLFacade::SHOW_ERROR_POPUP,
        QLFacade::SHOW_SUCCESS_POPUP,      QLFacade::SHOW_QUERY_POPUP,        QLFacade::SHOW_TIP_POPUP,
        QLFacade::SHOW_SAVING_POPUP,       QLFacade::HIDE_SAVING_POPUP,       QLFacade::SHOW_AWARD_SUCCESS_POPUP,
        QLFacade::SHOW_MISSING_FILE_POPUP, QLFacade::SHOW_NO_CONNECTION_POPUP};

    EXPECT_THAT(cross(moduleCore(), launcherCore(), plain), ElementsAreArray(plain));
    for (const std::string_view name : withBody)
        EXPECT_THAT(cross(moduleCore(), launcherCore(), {name}), ElementsAre(std::string(name) + " text"));
    // These two stay in the module's core, although the launcher shows both when its own core is
    // asked.
    EXPECT_THAT(
        cross(moduleCore(), launcherCore(), {QLFacade::SHOW_SIGNING_IN_POPUP, QLFacade::SHOW_NON_CLOSEABLE_POPUP}),
        IsEmpty());
}

TEST_F(ModuleLink, ACrossingLeavesItsMessageAndItsNotificationInTheTrail) {
    startModule();
    launcherCore().sendNotification(QLFacade::POPUP_OK_CLICK, "Hello");
    const Lines trail = NotificationStackTraceVO::getInstance().getLatest();
    // Earlier steps have left entries as well, so only the last two are compared: the message that
    // carried the click, directly followed by the notification.
    EXPECT_THAT(Lines(trail.end() - 2, trail.end()),
                ElementsAre("PipeAwareModuleConsts.s2m_popupOkClick", "QLFacade.popupOkClick"));
}

TEST_F(ModuleLink, TheLauncherIgnoresTheLobbyEventsOfItsModule) {
    const auto module = make<TestModule>();
    // Set before createModule(), this lets the launcher keep its current view beside the module,
    // so that the checks at the end have a view to look at.
    module->_optOutOfClearParentViews = true;
    launcher->createModule(module);
    const auto inModule = record(
        moduleCore(), {QLFacade::KEYBOARD_HIDE, QLFacade::CLEAR_CUR_MEDIATOR_DATA, QLFacade::CANCEL_ASSET_LOADING});

    module->createCurView(make<QLView>());
    module->cancelAssetLoading();

    // The module's own core hears all three in this order, which proves that the events were
    // really sent.
    EXPECT_THAT(inModule->take(),
                ElementsAre("QLFacade.keyboardHide", "QLFacade.clearCurMediatorData", "QLFacade.cancelAssetLoading"));
    // Asserted, because the next line goes through the pointer. The same events must not have
    // cleared the launcher's view.
    ASSERT_TRUE(launcher->curView());
    EXPECT_FALSE(launcher->curView()->isCleared());
}

TEST_F(ModuleLink, OnlyAViewThatReplacesAModuleCallsTheHook) {
    launcher->loadFirstView();
    const Weak<TestModule> first = &startModule();
    // The test holds the view itself, so it can still ask whether it was cleared after the first
    // module is gone.
    const auto view = make<QLView>();
    first->createCurView(view);
    startModule();
    EXPECT_FALSE(first);
    EXPECT_TRUE(view->isCleared());
    // A module has replaced a module here, which must not count; the hook is called only once
    // loadFirstView() puts a view in the module's place.
    EXPECT_THAT(launcher->hooks, IsEmpty());

    launcher->loadFirstView();
    EXPECT_THAT(launcher->hooks, ElementsAre("module replaced"));
}

TEST_F(ModuleLink, AcknowledgingAFatalFailureLeavesTheModule) {
    ErrorVO& failure = ErrorVO::getInstance();
    // Set before the table is built, as two of its texts are taken from this object.
    failure.setShortErrorURL("a.mp3");
    // The last field tells whether clicking the button must end the module. The first two rows and
    // the last share popup and button but not the outcome, so the text has to decide: an empty
    // error text keeps the module.
    const struct {
        std::string_view popup;
        std::string message;
        std::string_view button;
        bool leaves;
    } cases[] = {
        {QLFacade::SHOW_ERROR_POPUP, std::string(PopupConsts::JSON_WEB_TOKEN_LOAD_ERROR), "okBtn", true},
        {QLFacade::SHOW_ERROR_POPUP, std::string(PopupConsts::ASSET_BUILDER_DEFAULT_ERROR), "okBtn", true},
        {QLFacade::SHOW_MISSING_FILE_POPUP, failure.missingFilePopupMsg(), "cancelBtn", true},
        {QLFacade::SHOW_MISSING_FILE_POPUP, failure.blockedFilePopupMsg(), "cancelBtn", true},
        {QLFacade::SHOW_SAVING_POPUP, "Saving", "cancelBtn", false},
        {QLFacade::SHOW_ERROR_POPUP, "", "okBtn", false},
    };
    for (const auto& test : cases) {
        // Each round needs a running module. After a round that kept its module, the new one
        // replaces it.
        startModule().createCurView(make<QLView>());
        moduleCore().sendNotification(test.popup, test.message);
        clickButton(test.button);
        EXPECT_EQ(launcher->curModule() == nullptr, test.leaves) << test.message;
    }
}

TEST_F(ModuleLink, ErrorsAndTheLoggedOutPopupAreLeftToTheLauncher) {
    startModule();
    const auto inLauncher = record(launcherCore(), {QLFacade::SEND_ERROR_REPORT});
    const auto inModule = record(moduleCore(), {QLFacade::SEND_ERROR_REPORT});

    // The module's core asks for the popup, yet its OK has to run the launcher's logout hook.
    moduleCore().sendNotification(QLFacade::SHOW_ERROR_POPUP, PopupConsts::UNAUTHORIZED_REQUEST_ERROR);
    clickButton("okBtn");
    EXPECT_THAT(launcher->hooks, ElementsAre("logged out"));

    QLLogger::error(QLError("Broken"));
    EXPECT_THAT(takeErrors(), ElementsAre("Broken"));
    // Asserted, because the next line reads the first note.
    ASSERT_THAT(inLauncher->notes, SizeIs(1));
    EXPECT_EQ(inLauncher->notes[0].body.as<ErrorReport>().error.message(), "Broken");
    EXPECT_THAT(inModule->notes, IsEmpty());
}

using ModuleAlone = ShellTest;

TEST_F(ModuleAlone, ShowsItsOwnPopupsAndReportsItsOwnErrors) {
    launch();
    FlashVarsVO::getInstance().internetConnectionAllowed = false;
    const auto module = stage().addChild(make<TestModule>());
    module->htmlLoad = true;
    // The module sits on the stage without a launcher, and htmlLoad is set before this call.
    module->startupDataProcessComplete();
    const auto heard = record(moduleCore(), {QLFacade::POPUP_OK_CLICK, QLFacade::SEND_ERROR_REPORT});

    moduleCore().sendNotification(QLFacade::SHOW_TIP_POPUP, "A tip");
    clickButton("okBtn");
    QLLogger::error(QLError("Broken"));

    // The click carries the tip's text. The error report follows as a name alone, without the
    // error's message in its line.
    EXPECT_THAT(heard->take(), ElementsAre("QLFacade.popupOkClick A tip", "QLFacade.sendErrorReport"));
    EXPECT_THAT(takeErrors(), ElementsAre("Broken"));
}

} // namespace
} // namespace zd
