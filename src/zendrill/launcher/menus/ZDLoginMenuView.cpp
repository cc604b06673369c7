/*
 * Places a white box and two buttons for the login menu, tying each button to the event that
 * ZDMenuView sends when it is clicked.
 */
#include "zendrill/launcher/menus/ZDLoginMenuView.h"

namespace zd {

void ZDLoginMenuView::buildMenu() {
    createStaticSprite("ZDLoginMenuView.whiteBox", "assets.zdlauncher.LoginWhiteBoxShort", 305, 294);
    createMenuButton("ZDLoginMenuView.loginBtn", "assets.zdlauncher.LoginBtn", 321, 335, LOGIN_BTN_CLICKED);
    createMenuButton("ZDLoginMenuView.practiseBtn", "assets.zdlauncher.PractiseBtn", 322, 505, PRACTISE_BTN_CLICKED);
}

} // namespace zd
