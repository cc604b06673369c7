#pragma once

#include "support/ModelTest.h"
#include "zendrill/module/board/GameManager.h"
#include "zendrill/module/board/TileLayer.h"
#include "zendrill/module/effects/SplatLayer.h"
#include "zendrill/module/effects/StretchySlimeLayer.h"

namespace zd {

/// The board, the tray and the effects on the stage, joined by their events and played by the pointer.
class BoardTest : public ModelTest {
protected:
    static constexpr std::string_view LETTERS = "CATSHIDOGENRUMP";
    /// In design pixels: the two ends of the drop zone, and a place that is neither on it nor on the board.
    static constexpr Point TRAY_START{30, 620};
    static constexpr Point TRAY_END{780, 620};
    static constexpr Point OUTSIDE{900, 300};

    /// Builds a final, so that the letters keep their order and the power-ups cover A, then T, then A again.
    void build(int width = 1024, int height = 768, Device device = Device::COMPUTER);
    void buildLayers();
    void start(int width = 1024, int height = 768, Device device = Device::COMPUTER);

    static Point at(Point design) { return ScaleTool().translatePoint(design.x, design.y); }
    static Point homeOf(char letter);
    static Point centreOf(char letter) { return homeOf(letter) + Point{55, 60} * ScaleTool().scaleAmount(); }

    void press(Point point);
    /// Moves in a few steps, a frame apart.
    void moveTo(Point point);
    static void release() { stage().pointerUp(stage().pointer()); }
    void drag(Point from, Point to);
    void spell(std::string_view word);
    std::optional<MarkRecord> mark(double combo = 1);
    void clearTray();

    WordHolder& tray() { return game->wordHolder(); }
    static std::vector<Tile*> visibleTilesIn(const Sprite& layer);
    /// The letters on show on the board, row by row: a power-up's in lower case, "-" for none and "!" for two.
    std::string boardLetters() const;
    bool strandShows() const;

    SpriteRipperPtr ripper;
    std::shared_ptr<Sprite> screen;
    std::shared_ptr<Sprite> activeLayer;
    std::shared_ptr<TileLayer> board;
    std::shared_ptr<SplatLayer> splats;
    std::shared_ptr<StretchySlimeLayer> slime;
    std::unique_ptr<GameManager> game;
    /// How often each event has reached the screen.
    std::map<std::string_view, int> heard;

private:
    void onFrame();
};

} // namespace zd
