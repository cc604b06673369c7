/*
 * Rips the busy art when the view has not done so yet, loops it as an ordinary sequence and turns
 * the component as it plays.
 */
#include "common/ui/sprites/SpinnerComponent.h"

#include "common/tools/QLLogger.h"

#include <cmath>

namespace zd {
namespace {

constexpr double DEGREES_PER_FRAME = 12;

void ripSpinner(SpriteRipper& ripper, std::string_view assetName) {
    if (assetName == SpinnerComponent::SPINNER_ASSET_BLACK)
        ripper.ripMovieClip(SpinnerComponent::BLACK_ART, SpinnerComponent::SPINNER_DEFAULT);
    else if (assetName == SpinnerComponent::SPINNER_ASSET_WHITE)
        ripper.ripMovieClip(SpinnerComponent::WHITE_ART, SpinnerComponent::SPINNER_DEFAULT);
    else
        QLLogger::switchNotFound(assetName, "spinnerAssetName");
}

} // namespace

void SpinnerComponent::setupSpinnerComponent(const SpriteRipperPtr& ripper, std::optional<Point> position,
                                             std::string_view spinnerAssetName, bool needsToFollowTheMouse,
                                             bool hasAssetBeenRippedYet) {
    _needsToFollowTheMouse = needsToFollowTheMouse;
    // Has to come before the setup, which looks the sequence up in the ripper.
    if (!hasAssetBeenRippedYet) ripSpinner(*ripper, spinnerAssetName);
    setupAnimatedSpriteComponent(ripper, SPINNER_DEFAULT, position);
    // Has to come after the setup, which sets a skip of 4.
    setFrameSkip(FRAME_SKIP_2);
}

void SpinnerComponent::enableMe() {
    AnimatedSpriteComponent::enableMe();
    if (enabled && _needsToFollowTheMouse) startFollowingMouse();
}

void SpinnerComponent::moveLoop() {
    // Runs on the frames between ticks too, so the turn is finer than the art's own steps. A full
    // turn takes 30 frames; from 348 the sum is 360, which wraps to 0.
    setRotation(std::fmod(rotation() + DEGREES_PER_FRAME, 360));
}

} // namespace zd
