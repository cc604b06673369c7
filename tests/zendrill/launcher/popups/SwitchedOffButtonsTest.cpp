/*
 * Builds popups with their optional buttons switched on through constructor arguments, then clicks
 * each button's art and counts the events that come back. Both tests hand a map from art name to
 * event name to one shared helper, which sets the popup up, puts it on the stage and does the
 * clicking.
 */
#include "support/ModelTest.h"
#include "support/StageSearch.h"
#include "zendrill/launcher/popups/ZDLoginPopupView.h"
#include "zendrill/launcher/popups/ZDOptionsPopupView.h"

namespace zd {
namespace {

struct SwitchedOffButtons : ModelTest {
    SwitchedOffButtons() {
        launch();
        installSecretStore();
        QLView::precacheSoundEffects();
    }

    /// Shows the popup, and expects a click on each button to raise the event beside it.
    void expectClicks(const std::shared_ptr<PopupShell>& popup,
                      const std::map<std::string, std::string_view>& buttons) {
        popup->setFlashVarsVO(FlashVarsVO::getInstance());
        popup->setupMe();
        stage().addChild(popup);
        for (const auto& [art, event] : buttons) {
            int clicks = 0;
            // The lambda holds a reference to a counter that lives for one pass, so the listener
            // has to be removed before the pass ends.
            popup->addEventListener(event, this, [&clicks] { ++clicks; });
            click(*findArt(art));
            popup->removeEventListeners(this);
            // Exactly one, so a button wired up twice fails as well as a dead one.
            EXPECT_EQ(clicks, 1) << art;
        }
    }
};

TEST_F(SwitchedOffButtons, TheLoginPopupCanOfferTheRulesAndRegistering) {
    expectClicks(make<ZDLoginPopupView>(true),
                 {{"ZDLoginPopupView.RulesBtn", ZDLoginPopupView::RULES_CLICK},
                  {"ZDLoginPopupView.RegisterBtn", ZDLoginPopupView::STUDENT_REGISTER_CLICK}});
}

TEST_F(SwitchedOffButtons, TheOptionsHaveRoomForAllThreePages) {
    expectClicks(make<ZDOptionsPopupView>(FinePrintPages{true, true, true}),
                 {{"RulesBtn", ZDOptionsPopupView::RULES_BTN_CLICKED},
                  {"PrivacyBtn", ZDOptionsPopupView::PRIVACY_BTN_CLICKED},
                  {"CopyRightBtn", ZDOptionsPopupView::COPYRIGHT_BTN_CLICKED}});
}

} // namespace
} // namespace zd
