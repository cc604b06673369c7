#pragma once

#include "zendrill/module/board/Tile.h"

namespace zd {

/// A precious monster that stands in for a board tile and wears its letter. It is carried itself, never copied.
class PowerupTile : public Tile {
public:
    static constexpr std::string_view POWERUP_SPARKLE = "TileSparkle";
    static constexpr std::string_view POWERUP_LETTERS = "PowerupLetters";

    /// Does nothing: a power-up is built by `createPowerupTile`, and has no letter until it is given one.
    void createTile(char, const SpriteRipperPtr&, std::string_view) override {}
    void createPowerupTile(const SpriteRipperPtr& ripper);
    void clearComponentData() override;

    /// Keeps the letter as given; the overlay shows it in either case.
    void switchLetter(char letter);
    void setSlimeColor(std::string_view color) { _slimeColor = color; }

protected:
    PowerupTile(std::string_view bodySequence, std::string_view glowSequence)
        : _bodySequence(bodySequence), _glowSequence(glowSequence) {}

private:
    /// The overlay has one frame a letter, from a to z.
    static int chooseLetterOverlayFrame(char letter);
    void hideNonExplodingBits() override;
    void showNonExplodingBits() override;
    void setTrimmingsVisible(bool visible);

    std::string_view _bodySequence;
    std::string_view _glowSequence;
    const std::shared_ptr<AnimatedSpriteComponent> _glow = make<AnimatedSpriteComponent>();
    const std::shared_ptr<AnimatedSpriteComponent> _letterOverlay = make<AnimatedSpriteComponent>();
    const std::shared_ptr<AnimatedSpriteComponent> _sparkle = make<AnimatedSpriteComponent>();
};

class GoldTile : public PowerupTile {
public:
    static constexpr std::string_view GOLD_TILE = "GoldTile";
    static constexpr std::string_view GOLD_TILE_GLOW = "GoldTileGlow";

    GoldTile() : PowerupTile(GOLD_TILE, GOLD_TILE_GLOW) {}
};

class DiamondTile : public PowerupTile {
public:
    static constexpr std::string_view DIAMOND_TILE = "DiamondTile";
    static constexpr std::string_view DIAMOND_TILE_GLOW = "DiamondGlow";

    DiamondTile() : PowerupTile(DIAMOND_TILE, DIAMOND_TILE_GLOW) {}
};

inline bool isPowerup(const Tile& tile) {
    return dynamic_cast<const PowerupTile*>(&tile) != nullptr;
}

} // namespace zd
