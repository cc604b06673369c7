/*
 * Turns the main menu's button events into notifications or a load of the top scores. Registering
 * attaches the listeners, builds the menu and then starts the status poll. Clearing stops the poll
 * and removes the scores proxy before the base class does its own clearing.
 */
#include "zendrill/launcher/menus/ZDMainMenuMediator.h"

#include "common/api/QLController.h"
#include "common/model/QLTracker.h"
#include "platform/mvc/Facade.h"
#include "zendrill/api/game/ZDTopScoresProxy.h"
#include "zendrill/model/ZDLauncherNotifications.h"
#include "zendrill/model/ZDTrackEvents.h"
#include "zendrill/model/ZendrillVO.h"

namespace zd {

using Notes = ZDLauncherNotifications;

void ZDMainMenuMediator::onRegister() {
    QLMediator::onRegister();
    _menu.addEventListener(ZDMainMenuView::PLAY_BTN_CLICKED, this, &ZDMainMenuMediator::onPlayClick);
    _menu.addEventListener(ZDMainMenuView::SCORES_BTN_CLICKED, this, &ZDMainMenuMediator::onScoresClick);
    _menu.addEventListener(ZDMainMenuView::GO_TO_QL_BTN_CLICKED, this, &ZDMainMenuMediator::onGoToQLClick);
    relay(ZDMainMenuView::CHALLENGE_BTN_CLICKED, Notes::SHOW_CHALLENGE_POPUP);
    relay(ZDMainMenuView::OPTIONS_BTN_CLICKED, Notes::SHOW_OPTIONS_POPUP);
    relay(ZDMainMenuView::SIGN_OUT_BTN_CLICKED, Notes::SHOW_SIGN_OUT_POPUP);
    _menu.setupMe();
    sendNotification(Notes::START_USER_STATUS_POLL);
}

// The listener keeps a view of the notification's name and not a copy, so a caller must pass a
// name that outlives the listener, such as a constant.
void ZDMainMenuMediator::relay(std::string_view event, std::string_view notification) {
    _menu.addEventListener(event, this, [this, notification] { sendNotification(notification); });
}

void ZDMainMenuMediator::onPlayClick() {
    // The flag sits in a shared instance, so a true left by an earlier practice game would still
    // stand. It is reset before the notification that loads the game goes out.
    ZendrillVO::getInstance().practiceMode = false;
    _menu.setVisible(false);
    sendNotification(Notes::LOAD_ZENDRILL_MODULE);
}

void ZDMainMenuMediator::onScoresClick() {
    obtainProxy<ZDTopScoresProxy>(*facade())->load();
}

void ZDMainMenuMediator::onGoToQLClick() {
    QLTracker::trackEvent(ZDAuthenticatedEvent(ZDAuthenticatedEvent::LAUNCHED_QL_APP));
    sendNotification(Notes::LAUNCH_APP1_APP);
}

void ZDMainMenuMediator::clearMediatorData() {
    sendNotification(Notes::STOP_USER_STATUS_POLL);
    // The scores' waiting popup can be dismissed, and scores that came after the menu would cover a game's board or
    // take its popup away.
    if (Facade* core = facade()) core->removeProxy(ZDTopScoresProxy::NAME);
    QLMediator::clearMediatorData();
}

} // namespace zd
