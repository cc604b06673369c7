/*
 * Checks the mediator that links a view to its core. Notifications sent to the core must become
 * calls on the view, events of the view must become notifications, and clearing must remove the
 * right mediators. mediate() puts a view on the stage and registers a mediator for it by name; the
 * view notes the calls it gets, so most tests compare lists. Two flags decide whether the view
 * follows the keyboard and whether the mediator outlives a change of view.
 */
#include "common/tools/AccomplishmentEvent.h"
#include "common/tools/PopupConsts.h"
#include "common/tools/QLJson.h"
#include "support/ShellTest.h"

namespace zd {
namespace {

using namespace testing;

// The overrides do not call the base class, so a call leaves nothing but its entry, in order of
// arrival.
struct SpyView : QLView {
    void deactivate() override { calls.emplace_back("deactivate"); }
    void reactivate() override { calls.emplace_back("reactivate"); }
    void setToOfflineMode() override { calls.emplace_back("offline"); }
    void setToOnlineMode() override { calls.emplace_back("online"); }
    void defaultKeyboardReturnFunc() override { calls.emplace_back("return"); }

    std::vector<std::string> calls;
};

class ViewMediator : public ShellTest {
protected:
    ViewMediator() { launch(); }

    std::shared_ptr<SpyView> mediate(std::string_view name, bool ignoreKeyboard = false, bool persistent = false) {
        const auto view = stage().addChild(make<SpyView>());
        core.registerMediator(make<QLMediator>(name, *view, ignoreKeyboard, persistent));
        return view;
    }

    Facade& core = Facade::obtain<Facade>("core");
};

TEST_F(ViewMediator, HasItsViewFollowTheAppAndTheKeyboardUnlessItIgnoresThat) {
    const auto view = mediate("plain");
    const auto deaf = mediate("deaf", true);
    for (const auto name : {QLFacade::DEACTIVATE_APP, QLFacade::REACTIVATE_APP, QLFacade::SET_TO_OFFLINE_MODE,
                            QLFacade::SET_TO_ONLINE_MODE, QLFacade::KEYBOARD_RETURN_PRESSED})
        core.sendNotification(name);
    EXPECT_THAT(view->calls, ElementsAre("deactivate", "reactivate", "offline", "online", "return"));
    // Only "return" is missing: ignoring the keyboard must not cut a view off from the app's state
    // or the connection mode.
    EXPECT_THAT(deaf->calls, ElementsAre("deactivate", "reactivate", "offline", "online"));

    core.sendNotification(QLFacade::KEYBOARD_RECENTER_TEXT_CONTENT, 700.0);
    // The view gets a second to move. It must lie above its place while the keyboard is up, and
    // exactly at 0 again after closing.
    runFor(Seconds(1));
    EXPECT_LT(view->y(), 0);
    EXPECT_EQ(deaf->y(), 0);
    core.sendNotification(QLFacade::KEYBOARD_CLOSING);
    runFor(Seconds(1));
    EXPECT_EQ(view->y(), 0);
}

TEST_F(ViewMediator, SendsItsViewsEventsOnAndIntoTheTrail) {
    const auto view = mediate("plain");
    const auto heard = record(core, {QLFacade::SEND_ACCOMPLISHMENT_DATA, QLFacade::KEYBOARD_SHOW});
    view->dispatchEvent(AccomplishmentEvent("won", Json::array(), 7));
    view->sendCustomEvent(QLView::SHOW_KEYBOARD, "field");
    view->hideKeyboard();

    EXPECT_EQ(heard->notes.at(0).body.as<AccomplishmentEvent>().accomplishmentName(), "won");
    EXPECT_EQ(heard->notes.at(1).body.text(), "field");
    // The whole trail is compared, in order of sending. KEYBOARD_HIDE is not among the recorder's
    // interests, so it can be seen only here.
    EXPECT_THAT(NotificationStackTraceVO::getInstance().getLatest(),
                ElementsAre("QLFacade.sendAccomplishmentData", "QLFacade.keyboardShow", "QLFacade.keyboardHide"));
}

TEST_F(ViewMediator, HandsAwardsAndUserDataToItsHooks) {
    struct HookedMediator : QLMediator {
        // Here calls refers to the view's own list, so the test reads the results through the
        // view, which must live as long as the hooks can run.
        explicit HookedMediator(SpyView& view) : QLMediator("hooked", view), calls(view.calls) {}

        void handleAccomplishmentDataSendError() override { calls.emplace_back("not sent"); }
        void handlePopupOkClickLastAward() override { calls.emplace_back("last award"); }
        void handleReceivedUserData(const Body& entry) override { calls.push_back(entry.text()); }

        Lines& calls;
    };
    const auto view = make<SpyView>();
    core.registerMediator(make<HookedMediator>(*view));
    // This text belongs to no hook and must add nothing; the next one leads to "not sent". The
    // text therefore decides which OK click counts.
    core.sendNotification(QLFacade::POPUP_OK_CLICK, PopupConsts::SPEND_CREDITS_ERROR);
    core.sendNotification(QLFacade::POPUP_OK_CLICK, PopupConsts::ACCOMPLISHMENT_DATA_SEND_ERROR);
    core.sendNotification(QLFacade::POPUP_OK_CLICK_LAST_AWARD);
    core.sendNotification(QLFacade::RECEIVED_USER_DATA, "entry");
    EXPECT_THAT(view->calls, ElementsAre("not sent", "last award", "entry"));
}

TEST_F(ViewMediator, APersistentOneOutlivesAChangeOfView) {
    const auto passing = mediate("passing");
    const auto lasting = mediate("lasting", false, true);
    core.sendNotification(QLFacade::CLEAR_CUR_MEDIATOR_DATA);
    EXPECT_TRUE(passing->isCleared());
    EXPECT_FALSE(core.hasMediator("passing"));
    EXPECT_FALSE(lasting->isCleared());

    // The name is free again after the clearing, so a successor can take it. Clearing the
    // persistent mediators must then pass it by.
    const auto next = mediate("passing");
    core.sendNotification(QLFacade::CLEAR_PERSISTENT_MEDIATORS);
    EXPECT_TRUE(lasting->isCleared());
    EXPECT_FALSE(next->isCleared());
}

TEST_F(ViewMediator, ASecondClearingSparesASuccessorOfTheSameName) {
    mediate("menu");
    // Shared ownership keeps the first mediator alive after the core has let it go, so it can be
    // cleared a second time.
    const auto first = share(core.retrieveMediator<QLMediator>("menu"));
    first->clearMediatorData();
    mediate("menu");
    // The name now belongs to the second mediator. Removing by name alone would take that one out
    // of the core.
    first->clearMediatorData();
    EXPECT_TRUE(core.hasMediator("menu"));
}

} // namespace
} // namespace zd
