#pragma once

#include "zendrill/module/board/Tile.h"

namespace zd {

/// The word tray: the order of the tiles that spell the word, and their layout. The row is centred, shrinks when it
/// no longer fits, and opens a gap under a hovering tile. The board, not the tray, shows the tiles.
class WordHolder {
public:
    /// Where the game puts the tray, in design pixels.
    static constexpr Rect DESIGN_AREA{GameLayout::WORD_HOLDER_X, GameLayout::WORD_HOLDER_Y,
                                      GameLayout::WORD_HOLDER_WIDTH, GameLayout::WORD_HOLDER_HEIGHT};

    explicit WordHolder(double scaleAmount);

    /// In screen pixels.
    void setHolderWidth(int width) { _tileHolderWidth = width; }
    void setHolderHeight(int height) { _tileHolderHeight = height; }
    void setHolderPos(Point corner) { _holderPos = corner; }
    int tileHolderWidth() const { return _tileHolderWidth; }

    /// Puts a tile into the gap that opens under its centre, and hands it back.
    TilePtr addTile(TilePtr tile);
    void removeTile(const TilePtr& tile);
    void clearPowerups();
    /// What becomes of the tiles is the caller's business.
    void clearHolder() { _tilesInHolder.clear(); }

    /// An exploding tile keeps its place in the row, but is no part of the word: these four leave it out.
    std::vector<TilePtr> getAllTiles() const;
    std::string getCurWord() const;
    bool hasGoldTile() const;
    bool hasDiamondTile() const;

    /// Has the next layout, and only that, leave a gap for the tile.
    void tileOverHolder(const TilePtr& tile, double pointerX);
    /// The index at which something at that x would be inserted. It favours the gap of the last layout.
    int calcTilePos(int x) const;
    /// Sends each tile gliding to its place. Called once a frame.
    void sortTiles();

private:
    static constexpr int NO_GAP = -1;

    int numTiles() const { return static_cast<int>(_tilesInHolder.size()); }
    int pitch() const { return _tileWidth + _tileHolderSpacing; }
    double scaleFor(int places) const;
    double marginFor(int places) const;
    /// Records the gap for a pointer at that x, and gives the place to leave empty: none to the left of the row.
    int moveGapTo(int x);

    std::vector<TilePtr> _tilesInHolder;
    double _scaleAmount;
    int _tileWidth;
    int _tileHolderSpacing;
    int _tileHolderWidth = 0;
    int _tileHolderHeight = 0;
    Point _holderPos;
    /// The pointer's x, if a tile has hovered since the last layout.
    std::optional<int> _localTileX;
    int _gap = NO_GAP;
};

} // namespace zd
