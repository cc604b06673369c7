/*
 * Stacks a button for each fine-print page that is switched on, with Sign out at a fixed height
 * below them.
 */
#include "zendrill/launcher/popups/ZDOptionsPopupView.h"

namespace zd {
namespace {

constexpr double BUTTON_X = 50;
constexpr double SLOT_YS[] = {100, 150, 200};
constexpr double SIGN_OUT_Y = 295;

} // namespace

void ZDOptionsPopupView::buildStage() {
    ZDPopupShell::buildStage();
    createCloseBtn();

    const double* slotY = SLOT_YS;
    if (_pages.rules)
        createEventButton("RulesBtn", "assets.zdlauncher.RulesBtn", BUTTON_X, *slotY++, RULES_BTN_CLICKED);
    if (_pages.privacy)
        createEventButton("PrivacyBtn", "assets.zdlauncher.PrivacyBtn", BUTTON_X, *slotY++, PRIVACY_BTN_CLICKED);
    if (_pages.copyright)
        createEventButton("CopyRightBtn", "assets.zdlauncher.CopyrightBtn", BUTTON_X, *slotY, COPYRIGHT_BTN_CLICKED);
    createEventButton("SignOutBtn", "assets.zdlauncher.SignOutBtn", BUTTON_X, SIGN_OUT_Y, SIGN_OUT_BTN_CLICKED);
}

} // namespace zd
