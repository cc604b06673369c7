/*
 * Checks the tiles of a scene against the rules of the board and the tray, and throws on the first
 * tile that breaks one. Resting tiles are judged by their home place, loose ones by where they lie
 * in the tray.
 */
#include "BoardChecks.h"

#include "zendrill/module/board/TileLayer.h"

#include <fmt/core.h>

#include <algorithm>

namespace zd {
namespace {

/// In pixels.
constexpr double SLACK = 2;

[[noreturn]] void blame(const Tile& tile, std::string_view fault) {
    throw std::logic_error(fmt::format("{} {} in state {} at {:.0f}, {:.0f} {}", tile.className(), tile.tileLetter(),
                                       int{tile.state()}, tile.x(), tile.y(), fault));
}

/// The tiles that are shown anywhere but on the board.
std::vector<const Tile*> looseTiles(const Scene& scene) {
    std::vector<const Tile*> loose = scene.tiles;
    // Drops tiles that are invisible, exploding or in the default state.
    std::erase_if(loose, [](const Tile* tile) {
        return !tile->visible() || tile->isExploding() || tile->state() == Tile::STATE_DEFAULT;
    });
    return loose;
}

} // namespace

void checkBoard(const Scene& scene) {
    const std::vector<const Tile*> resting = scene.restingTiles();
    for (const Tile* tile : scene.tiles) {
        if (!tile->tileIndex || tile == scene.board->curStageTile().get()) continue;
        // Counts the resting tiles that share this tile's home. None means that the place is
        // empty, and two or more that a covered tile shows as well as the one above it.
        const auto shown = std::count_if(resting.begin(), resting.end(),
                                         [&](const Tile* other) { return other->origPos() == tile->origPos(); });
        if (shown != 1) blame(*tile, shown == 0 ? "is hidden" : "shows through a power-up");
    }
}

void checkNothingIsStranded(const Scene& scene) {
    // Comes first, since a carried tile would also fail the checks below, with a less telling
    // message.
    if (const TilePtr& carried = scene.board->curFloatingTile()) blame(*carried, "is still being carried");
    // A tile under the mouse swells a little.
    for (const Tile* tile : scene.restingTiles())
        if ((tile->position() - tile->origPos()).length() > tile->width() / 10 || tile->scaleX() < 0.99)
            blame(*tile, "has not settled at home");

    const std::vector<const Tile*> loose = looseTiles(scene);
    for (const Tile* tile : loose) {
        // Tests the middle of the tile at its present scale, so a tile may overlap the tray's edge
        // as long as its centre is inside.
        if (!scene.board->hitBox().contains(tile->position() +
                                            Point{tile->width(), tile->height()} * tile->scaleX() / 2))
            blame(*tile, "lies outside the tray");
        for (const Tile* other : loose)
            if (other != tile && (other->position() - tile->position()).length() < SLACK)
                blame(*tile, "lies on another");
    }
}

void checkTrayIsEmpty(const Scene& scene) {
    for (const Tile* tile : looseTiles(scene)) blame(*tile, "has outlasted Clear");
}

} // namespace zd
