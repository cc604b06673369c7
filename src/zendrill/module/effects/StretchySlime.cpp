/*
 * Turns and stretches a strand by choosing its frame from the distance between its position and
 * its free end. Past the snapping length it hides itself and sends one event, and then only its
 * rotation follows the end until resetToDefaultState.
 */
#include "zendrill/module/effects/StretchySlime.h"

#include "platform/core/Numbers.h"
#include "zendrill/module/effects/SlimeColors.h"

namespace zd {
namespace {

/// In design pixels.
constexpr double SLACK_LENGTH = 18;
constexpr double SNAP_LENGTH = 340;
constexpr double LENGTH_PER_FRAME = 11;

} // namespace

void StretchySlime::setupStretchySlime(const SpriteRipperPtr& ripper, std::string_view sequenceName) {
    // Each strand asks for the art of all three colours, with duplicate rips turned off because
    // the others ask for it too.
    for (const SlimeColor& color : SPLAT_COLOR_ARRAY)
        ripper->ripMovieClip(color.strandArt, color.strechySplat, {.duplicateRipsAllowed = false});
    setupAnimatedSpriteComponent(ripper, sequenceName);
    // The pointer chooses the frame, so any of them may be the next.
    ripper->expectSequence(std::string(sequenceName));
}

void StretchySlime::resetToDefaultState() {
    overrideCurAnimFrame(0);
    _split = false;
}

void StretchySlime::moveEnd(Point end) {
    const Point way = end - position();
    const int length = toInt(way.length());
    setRotation(toDegrees(std::atan2(way.y, way.x)));
    if (_split) return;

    if (length > SNAP_LENGTH * scaleAmount()) {
        // Set before the event goes out, so a listener that moves the end again cannot cause a
        // second one.
        _split = true;
        setVisible(false);
        sendEvent(SPLAT_SNAPPED);
    } else {
        // At a scale of 1, a length of 17 is slack and shows frame 0, 110 shows frame 10 and 330
        // shows frame 30, so the art must have frames up to the snapping length.
        overrideCurAnimFrame(
            length < SLACK_LENGTH * scaleAmount() ? 0 : toInt(length / (LENGTH_PER_FRAME * scaleAmount())));
    }
}

void StretchySlime::reset() {
    overrideCurAnimFrame(0);
    setVisible(false);
}

} // namespace zd
