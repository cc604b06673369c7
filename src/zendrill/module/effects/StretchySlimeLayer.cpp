/*
 * Keeps one strand for each slime colour and drives one of them at a time. Starting a drag picks
 * and anchors the strand, each move passes on the dragged tile's centre, and a release hides the
 * strand but leaves it active.
 */
#include "zendrill/module/effects/StretchySlimeLayer.h"

#include "zendrill/module/board/Tile.h"
#include "zendrill/module/effects/SlimeColors.h"

namespace zd {

StretchySlimeLayer::StretchySlimeLayer(const SpriteRipperPtr& ripper) {
    setMouseEnabled(false);
    setMouseChildren(false);
    for (const SlimeColor& color : SPLAT_COLOR_ARRAY) {
        const auto strand = adopt(make<StretchySlime>());
        strand->setupStretchySlime(ripper, color.strechySplat);
        strand->setVisible(false);
        // Pushed in the order of SPLAT_COLOR_ARRAY, because pickStretchySlime uses a colour's row
        // as the index here.
        _strands.push_back(strand);
    }
}

StretchySlime& StretchySlimeLayer::pickStretchySlime(std::string_view color) const {
    for (size_t row = 0; row < SPLAT_COLOR_ARRAY.size(); ++row)
        if (SPLAT_COLOR_ARRAY[row].splatDrops == color) return *_strands[row];
    return *_strands.front();
}

void StretchySlimeLayer::startStrechySlime(const Tile& boardTile, const Tile& floatingTile) {
    _activeStrand = &pickStretchySlime(boardTile.slimeColor());
    _activeStrand->setPosition(boardTile.centre());
    // The reset must come before the move below: a strand that snapped in an earlier drag would
    // otherwise only turn, and keep frame 0.
    _activeStrand->resetToDefaultState();
    _activeStrand->setVisible(true);
    moveStrechySlime(floatingTile);
}

void StretchySlimeLayer::moveStrechySlime(const Tile& floatingTile) {
    // No strand is active before the first start, so earlier moves and releases do nothing.
    if (_activeStrand) _activeStrand->moveEnd(floatingTile.centre());
}

void StretchySlimeLayer::releaseStrechySlime() {
    if (_activeStrand) _activeStrand->reset();
}

} // namespace zd
