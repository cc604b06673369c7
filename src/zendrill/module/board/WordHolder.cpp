/*
 * Keeps the tray's tiles in word order and lays them out afresh on each call of sortTiles(). A
 * hover only records the pointer's x; the next layout consumes it, opens the gap there and glides
 * the tiles around it. addTile() goes through the same gap arithmetic, so a dropped tile lands
 * where the row had opened. The word and its gold and diamond checks all read getAllTiles(),
 * whereas the layout counts exploding tiles too.
 */
#include "zendrill/module/board/WordHolder.h"

#include "platform/core/Numbers.h"
#include "zendrill/module/board/PowerupTile.h"
#include "zendrill/module/hud/GameLayout.h"

#include <algorithm>

namespace zd {
namespace {

/// In design pixels.
constexpr int SPACING = GameLayout::TILE_HOLDER_SPACING;

template <class Kind>
bool holds(const std::vector<TilePtr>& tiles) {
    return std::any_of(tiles.begin(), tiles.end(), [](const TilePtr& tile) { return dynamic_cast<Kind*>(tile.get()); });
}

} // namespace

WordHolder::WordHolder(double scaleAmount)
    : _scaleAmount(scaleAmount),
      _tileWidth(toInt(Tile::WIDTH * scaleAmount)),
      _tileHolderSpacing(toInt(SPACING * scaleAmount)) {}

TilePtr WordHolder::addTile(TilePtr tile) {
    // The gap follows the pointer, which holds the tile's centre. Going by the left edge could miss it.
    const int index = std::max(0, moveGapTo(toInt(tile->centre().x)));
    // The index lies between 0 and numTiles(): left of the row moveGapTo() gives -1, which is
    // raised to 0, and past its end it gives the place after the last tile.
    _tilesInHolder.insert(_tilesInHolder.begin() + index, tile);
    _gap = NO_GAP;
    tile->setTileClickOffset({});
    return tile;
}

void WordHolder::removeTile(const TilePtr& tile) {
    std::erase(_tilesInHolder, tile);
}

void WordHolder::clearPowerups() {
    std::erase_if(_tilesInHolder, [](const TilePtr& tile) { return isPowerup(*tile); });
}

std::vector<TilePtr> WordHolder::getAllTiles() const {
    std::vector<TilePtr> tiles = _tilesInHolder;
    std::erase_if(tiles, [](const TilePtr& tile) { return tile->isExploding(); });
    return tiles;
}

std::string WordHolder::getCurWord() const {
    std::string word;
    for (const TilePtr& tile : getAllTiles()) word += tile->tileLetter();
    return word;
}

bool WordHolder::hasGoldTile() const {
    return holds<GoldTile>(getAllTiles());
}

bool WordHolder::hasDiamondTile() const {
    return holds<DiamondTile>(getAllTiles());
}

void WordHolder::tileOverHolder(const TilePtr& tile, double pointerX) {
    if (tile && !tile->isTweeningHome()) _localTileX = toInt(pointerX);
}

// There must be at least one place, or this divides by zero. With a width of 400 and a pitch of
// 50, ten places give 400 / 500 = 0.8, while four stay at 1 and leave a margin of 100 on either
// side.
double WordHolder::scaleFor(int places) const {
    return std::min(1.0, static_cast<double>(_tileHolderWidth) / (places * pitch()));
}

double WordHolder::marginFor(int places) const {
    return (_tileHolderWidth - places * pitch() * scaleFor(places)) / 2;
}

// With left at 100, a step of 50 and three tiles, an x of 120 gives 1 while there is no gap, but 0
// once the gap is at 0, whose place reaches to 150. This keeps the gap from flickering under a
// resting pointer.
int WordHolder::calcTilePos(int x) const {
    const int places = numTiles() + 1;
    const int step = toInt(pitch() * scaleFor(places));
    const int left = toInt(_holderPos.x + marginFor(places));
    for (int index = 0; index < numTiles(); ++index) {
        // Once there is a gap, its place counts whole and every other up to its middle.
        const double share = _gap == NO_GAP ? 0 : index == _gap ? 1 : 0.5;
        if (x < left + step * (index + share)) return index;
    }
    return numTiles();
}

int WordHolder::moveGapTo(int x) {
    const int index = calcTilePos(x);
    // An index beyond the old gap counts that gap as a place, or without a gap lies one past the
    // place pointed at, so one comes off.
    _gap = index > _gap ? index - 1 : index;
    if (calcTilePos(x) != numTiles()) return _gap;
    --_gap;
    return calcTilePos(x);
}

void WordHolder::sortTiles() {
    // Taking the hover out here closes the gap at the next layout unless the tile hovers again.
    const std::optional<int> hoverX = std::exchange(_localTileX, std::nullopt);
    if (!hoverX || _tilesInHolder.empty()) _gap = NO_GAP;
    if (_tilesInHolder.empty()) return;

    const int places = numTiles() + (hoverX ? 1 : 0);
    const int emptyPlace = hoverX ? moveGapTo(*hoverX) : NO_GAP;
    const double scale = scaleFor(places);
    const Point first = _holderPos + Point{std::trunc(marginFor(places)),
                                           (_tileHolderHeight - Tile::HEIGHT * _scaleAmount * scale) / 2};
    int place = 0;
    for (const TilePtr& tile : _tilesInHolder) {
        // A gap after the last tile is never reached here; the extra place in the row's width
        // leaves it free.
        if (place == emptyPlace) ++place;
        tile->scale(scale);
        tile->tweenTo({first.x + pitch() * scale * place++, first.y});
    }
}

} // namespace zd
