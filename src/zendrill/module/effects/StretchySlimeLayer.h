#pragma once

#include "zendrill/module/effects/StretchySlime.h"

namespace zd {

class Tile;

/// Shows a strand of slime between a board tile and the tile that is dragged from it. The layer takes no input.
class StretchySlimeLayer : public QLComponent {
public:
    explicit StretchySlimeLayer(const SpriteRipperPtr& ripper);

    /// The strand of a tile's slime colour; the green one for any other text.
    StretchySlime& pickStretchySlime(std::string_view color) const;

    void startStrechySlime(const Tile& boardTile, const Tile& floatingTile);
    void moveStrechySlime(const Tile& floatingTile);
    /// The hidden strand still follows later moves, so a tile dragged from the tray can be heard to snap it.
    void releaseStrechySlime();

private:
    /// In the order of SPLAT_COLOR_ARRAY.
    std::vector<std::shared_ptr<StretchySlime>> _strands;
    Weak<StretchySlime> _activeStrand;
};

} // namespace zd
