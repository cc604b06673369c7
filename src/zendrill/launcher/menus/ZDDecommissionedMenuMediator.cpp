/*
 * Links the two buttons of the menu for a closed competition to what they do. Play marks the game
 * as practice, hides the menu and asks for the module; the other button opens a web address.
 * Neither checks for a sign-in.
 */
#include "zendrill/launcher/menus/ZDDecommissionedMenuMediator.h"

#include "common/model/Address.h"
#include "zendrill/api/ZDRequestConsts.h"
#include "zendrill/model/ZDLauncherNotifications.h"
#include "zendrill/model/ZendrillVO.h"

namespace zd {

void ZDDecommissionedMenuMediator::onRegister() {
    QLMediator::onRegister();
    _menu.addEventListener(ZDDecommissionedMenuView::PLAY_BTN_CLICKED, this,
                           &ZDDecommissionedMenuMediator::onPlayClick);
    _menu.addEventListener(ZDDecommissionedMenuView::GO_TO_QL_BTN_CLICKED, this,
                           [] { openAddress(ZDRequestConsts::ZD_DECOMMISSIONED_QL_URL()); });
    _menu.setupMe();
}

void ZDDecommissionedMenuMediator::onPlayClick() {
    // Set before the game is asked for. When the game exits, the junction mediator reads this flag
    // and chooses the login menu over the main menu.
    ZendrillVO::getInstance().practiceMode = true;
    _menu.setVisible(false);
    sendNotification(ZDLauncherNotifications::LOAD_ZENDRILL_MODULE);
}

} // namespace zd
