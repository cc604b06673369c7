/*
 * Assembles a tile from a body, a glow, a letter overlay and a sparkle, and hides or shows the
 * extras with the body around an explosion. createPowerupTile sets up the overlay whose frame
 * switchLetter then picks, so it has to come first; after that the letter can be changed as often
 * as needed.
 */
#include "zendrill/module/board/PowerupTile.h"

#include "common/tools/StringTool.h"

namespace zd {
namespace {

/// In design pixels from the tile's origin.
constexpr Point GLOW_OFFSET{-23, -12};
constexpr Point SPARKLE_OFFSET{-60, -20};

} // namespace

void PowerupTile::createPowerupTile(const SpriteRipperPtr& ripper) {
    adopt(_glow)->setupAnimatedSpriteComponent(ripper, _glowSequence, GLOW_OFFSET * scaleAmount());
    setupTile(ripper, _bodySequence);
    // The overlay is not listed, or it would play through the alphabet. It shows whichever letter it covers.
    addChild(_letterOverlay)->setupAnimatedSpriteComponent(ripper, POWERUP_LETTERS);
    ripper->expectSequence(std::string(POWERUP_LETTERS));
    _letterOverlay->setVisible(false);
    adopt(_sparkle)->setupAnimatedSpriteComponent(ripper, POWERUP_SPARKLE, SPARKLE_OFFSET * scaleAmount());
    enableListed();
}

void PowerupTile::clearComponentData() {
    // The overlay is outside the list, so it is cleared by hand before the base class clears the
    // rest.
    clearSingleComponent(_letterOverlay);
    Tile::clearComponentData();
}

void PowerupTile::switchLetter(char letter) {
    _tileLetter = letter;
    _letterOverlay->overrideCurAnimFrame(chooseLetterOverlayFrame(letter));
    _letterOverlay->setVisible(true);
}

int PowerupTile::chooseLetterOverlayFrame(char letter) {
    // Both 'C' and 'c' give frame 2. Anything but a letter would fall outside 0 to 25.
    return StringTool::toLowerCase({&letter, 1}).front() - 'a';
}

void PowerupTile::hideNonExplodingBits() {
    setTrimmingsVisible(false);
    Tile::hideNonExplodingBits();
}

void PowerupTile::showNonExplodingBits() {
    setTrimmingsVisible(true);
    Tile::showNonExplodingBits();
}

void PowerupTile::setTrimmingsVisible(bool visible) {
    for (const auto& trimming : {_glow, _letterOverlay, _sparkle}) trimming->setVisible(visible);
}

} // namespace zd
