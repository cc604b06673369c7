/*
 * Makes notices spring up, shrink and vanish about their own centre. One tween does both halves:
 * the end of the growth starts the shrinking, and the end of that puts the notice back at rest,
 * hidden, at full size and at home. The points notice writes its number before it springs.
 */
#include "zendrill/module/hud/Notices.h"

#include "common/tools/ColourConsts.h"
#include "common/ui/layout/QLAlignment.h"
#include "zendrill/module/hud/GameLayout.h"

namespace zd {
namespace {

constexpr double SMALLEST_SCALE = 0.1;
constexpr Seconds SHRINK_TIME{0.2};

constexpr Point POINTS_POSITION{-25, 25};
constexpr double POINTS_TILT = -8;

} // namespace

void SpringingNotice::setupNotice(const SpriteRipperPtr& ripper, const Art& art, std::string_view sequenceName) {
    ripper->ripMovieClip(art, sequenceName);
    setupAnimatedSpriteComponent(ripper, sequenceName);
    // scaleTo relies on the tween, so a notice must be set up before it can spring.
    enableTween();
    setVisible(false);
}

void SpringingNotice::spring() {
    setVisible(true);
    setScale(SMALLEST_SCALE);
    // The position goes with the scale, or the notice would begin to grow from its top left
    // corner.
    setXY(originAt(SMALLEST_SCALE));
    scaleTo(1, Seconds(GameLayout::POINT_POPUP_SPEED), easing::elasticOut,
            [this] { scaleTo(SMALLEST_SCALE, SHRINK_TIME, easing::linear, [this] { rest(); }); });
}

void SpringingNotice::scaleTo(double scale, Seconds duration, Easing ease, std::function<void()> onComplete) {
    const Point origin = originAt(scale);
    tween().setDuration(duration);
    tween().setEase(ease);
    // The callback is replaced on every call, before the tween starts, so the shrinking does not
    // run the growth's callback again.
    onTweenComplete(std::move(onComplete));
    tweenParams({.x = origin.x, .y = origin.y, .scaleX = scale, .scaleY = scale});
}

Point SpringingNotice::originAt(double scale) const {
    // Scaling works from the origin, so the origin moves to keep the centre still. With home at x
    // = 0 and the centre at 100, a scale of 0.1 gives x = 90, and the centre is still at 90 + 10 =
    // 100. At a scale of 1 this is home.
    return _home + contentBounds().centre() * (1 - scale);
}

void SpringingNotice::rest() {
    setVisible(false);
    setScale(1);
    setXY(_home);
}

void PointsPopupComponent::setupPointsPopupComponent(const SpriteRipperPtr& ripper) {
    setupNotice(ripper, "assets.zendrill.PointsPopup", POINTS_POPUP_NAME);
    _pointsText = adopt(make<FteTextComponent>());
    _pointsText->setPosition(POINTS_POSITION * scaleAmount());
    _pointsText->setRotation(POINTS_TILT);
}

void PointsPopupComponent::showPoints(int points) {
    _pointsText->createTextFromString(std::to_string(points), {.fontSize = 60,
                                                               .maxWidth = 200,
                                                               .fontColour = ColourConsts::WHITE,
                                                               .alignment = QLAlignment::ALIGN_CENTRE_HORIZONTAL});
    spring();
}

void InnapropriatePopupComponent::setupPointsPopupComponent(const SpriteRipperPtr& ripper) {
    setupNotice(ripper, "assets.zendrill.InnapPopup", INNAPROPRIATE_POPUP_NAME);
}

} // namespace zd
