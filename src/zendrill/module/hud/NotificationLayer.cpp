/*
 * Lays the countdown, a point icon and the two notices out at their places from GameLayout.
 * buildNotifications must run before startCountdown, which sets the countdown going and turns its
 * two events into the caller's callbacks. The notices are handed out by reference, and their own
 * methods show them.
 */
#include "zendrill/module/hud/NotificationLayer.h"

#include "zendrill/module/hud/GameLayout.h"
#include "zendrill/module/hud/UILayer.h"

namespace zd {
namespace {

constexpr Point COUNTDOWN_POSITION{500, 300};

} // namespace

void NotificationLayer::buildNotifications(const SpriteRipperPtr& ripper) {
    setMouseEnabled(false);
    setMouseChildren(false);

    adopt(make<AnimatedSpriteComponent>())
        ->setupAnimatedSpriteComponent(ripper, UILayer::POINT_ICON_NAME,
                                       translatePoint(GameLayout::POINT_ICON_X, GameLayout::POINT_ICON_Y));
    adopt(_countdown)->setupStartCountdownComp(ripper);
    _countdown->setPosition(translatePoint(COUNTDOWN_POSITION.x, COUNTDOWN_POSITION.y));

    // The notices are not listed, so they keep to the first frame of their art.
    addChild(_pointPopup)->setupPointsPopupComponent(ripper);
    _pointPopup->setPosition(translatePoint(GameLayout::POINT_POPUP_X_POS, GameLayout::POINT_POPUP_Y_POS));
    // The present position becomes the notice's home, so this has to follow setPosition.
    _pointPopup->setOrigPos();
    addChild(_innapPopup)->setupPointsPopupComponent(ripper);
    _innapPopup->setPosition(translatePoint(GameLayout::INNAP_POPUP_X_POS, GameLayout::INNAP_POPUP_Y_POS));
    _innapPopup->setOrigPos();
}

void NotificationLayer::startCountdown(std::function<void()> onFinished, std::function<void()> onCount) {
    // Listeners added after the start still catch the first event, because it waits for the first
    // step's hold to run out.
    _countdown->countDown();
    _countdown->addEventListener(StartCountdownComp::COUNTDOWN_FINISHED, this, [onFinished] { onFinished(); });
    _countdown->addEventListener(StartCountdownComp::PLAY_COUNTDOWN_SOUND, this, [onCount] { onCount(); });
}

void NotificationLayer::clearComponentData() {
    // The notices came in through addChild and not adopt, so they are cleared one by one here.
    clearSingleComponent(_pointPopup);
    clearSingleComponent(_innapPopup);
    QLComponent::clearComponentData();
}

} // namespace zd
