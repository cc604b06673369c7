/*
 * Places a backing image and two buttons at fixed positions, each button with the event that the
 * mediator listens for.
 */
#include "zendrill/launcher/menus/ZDDecommissionedMenuView.h"

namespace zd {

void ZDDecommissionedMenuView::buildMenu() {
    createStaticSprite("ZDDecommissionedMenuView.WhiteBox", "assets.zdlauncher.DecommissionedMenuBacking", 317, 360);
    // At (334, 377) the button is 17 right of and 17 below the backing's position, so moving the
    // backing means moving both buttons too.
    createMenuButton("ZDDecommissionedMenuView.PlayBtn", "assets.zdlauncher.DecommissionedPlayBtn", 334, 377,
                     PLAY_BTN_CLICKED);
    createMenuButton("ZDDecommissionedMenuView.goToQLBtn", "assets.zdlauncher.DecommissionedQLBtn", 335, 501,
                     GO_TO_QL_BTN_CLICKED);
}

} // namespace zd
