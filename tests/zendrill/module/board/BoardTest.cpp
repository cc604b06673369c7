/*
 * Puts the board, the tray and the effect layers on a stage and joins them by events, so that a
 * test can play with pointer moves and frames alone. A press goes through the stage to the board,
 * whose events reach the screen, and the listeners there hand the board's current tiles to the
 * slime, the splats or the tray. Each frame drives the board's animation, the tray's gap and the
 * game's state.
 */
#include "zendrill/module/board/BoardTest.h"

#include "platform/core/Numbers.h"
#include "zendrill/model/ZendrillVO.h"

namespace zd {

// The record is filled before buildLayers(), which makes the tiles from it. The gold order holds
// places in LETTERS, so 1 is A and 2 is T. Tiles cannot be picked up until enableTileLayer() is
// called.
void BoardTest::build(int width, int height, Device device) {
    launch(width, height, device);
    stage().setTouchInput(device == Device::TOUCH);
    ZendrillVO& record = ZendrillVO::getInstance();
    record.setBuildType(ZendrillVO::GRAND_FINAL_BUILD);
    record.letters = LETTERS;
    record.grandFinalOrigGoldOrderAr = {1, 2};
    buildLayers();
}

void BoardTest::buildLayers() {
    ripper = std::make_shared<SpriteRipper>();
    screen = stage().addChild(make<Sprite>());
    // The board needs this layer when it is constructed, yet the layer joins the screen last, so
    // that carried tiles lie above the board and the slime.
    activeLayer = make<Sprite>();
    splats = screen->addChild(make<SplatLayer>(ripper));
    board = screen->addChild(make<TileLayer>(ripper, activeLayer));
    slime = screen->addChild(make<StretchySlimeLayer>(ripper));
    screen->addChild(activeLayer);
    board->buildTileHitTestObject();
    board->calcTilePositions();
    board->buildTiles();
    board->enableMe();

    const double scale = ScaleTool().scaleAmount();
    game = std::make_unique<GameManager>(scale);
    tray().setHolderWidth(toInt(WordHolder::DESIGN_AREA.width * scale));
    tray().setHolderHeight(toInt(WordHolder::DESIGN_AREA.height * scale));
    tray().setHolderPos(at(WordHolder::DESIGN_AREA.topLeft()));

    // Counts an event before reacting to it. The keys of the map are views, so the event names
    // must outlive it.
    const auto on = [this](std::string_view type, std::function<void()> react) {
        screen->addEventListener(type, this, [this, type, react] {
            ++heard[type];
            if (react) react();
        });
    };
    // The reactions dereference the current tiles, so the board must have set them before it sends
    // the event.
    on(TileLayer::TILE_SELECTED,
       [this] { slime->startStrechySlime(*board->curStageTile(), *board->curFloatingTile()); });
    on(TileLayer::TILE_MOVED, [this] { slime->moveStrechySlime(*board->curFloatingTile()); });
    on(TileLayer::TILE_RELEASED, [this] { slime->releaseStrechySlime(); });
    on(TileLayer::MAKE_SPLATS, [this] {
        splats->makeSplats(board->curStageTile()->centre(), board->curStageTile()->slimeColor(),
                           *board->curFloatingTile());
    });
    on(TileLayer::ADD_TILE_TO_WORD_HOLDER, [this] { tray().addTile(board->curFloatingTile()); });
    on(TileLayer::REMOVE_TILE_FROM_WORD_HOLDER, [this] { tray().removeTile(board->curFloatingTile()); });
    on(Tile::REMOVE_POWERUP_FROM_WORD_HOLDER, [this] {
        board->ensurePowerupIsOnCorrectLayer();
        tray().clearPowerups();
    });
    // Without a reaction the event is only counted.
    on(TileLayer::DESTROYED_POWERUP_FROM_TILELAYER, nullptr);
    on(StretchySlime::SPLAT_SNAPPED, nullptr);
    Clock::getInstance().addEventListener(Clock::ENTER_FRAME, this, &BoardTest::onFrame);
}

void BoardTest::start(int width, int height, Device device) {
    build(width, height, device);
    board->enableTileLayer();
    game->startGame();
}

void BoardTest::onFrame() {
    if (!board->enabled) return;
    board->animateMe();
    // The tray hears of the pointer only here, so a carried tile opens no gap until a frame has
    // run.
    if (board->hitBox().contains(stage().pointer()))
        tray().tileOverHolder(board->curFloatingTile(), stage().pointer().x);
    game->updateGameState();
}

// Places run row by row, five to a row: D is at index 6, so row 1 and column 1, which is {221,
// 258} in design pixels.
Point BoardTest::homeOf(char letter) {
    const auto [row, column] = std::div(static_cast<int>(LETTERS.find(letter)), 5);
    return at({95.0 + 126 * column, 130.0 + 128 * row});
}

void BoardTest::press(Point point) {
    stage().pointerMove(point);
    stage().pointerDown(point);
}

void BoardTest::moveTo(Point point) {
    const Point from = stage().pointer();
    for (const double share : {0.25, 0.5, 0.75, 1.0}) {
        stage().pointerMove(from + (point - from) * share);
        runFrames(1);
    }
}

void BoardTest::drag(Point from, Point to) {
    press(from);
    moveTo(to);
    release();
}

void BoardTest::spell(std::string_view word) {
    for (const char letter : word) {
        // Letting go at the right end of the drop zone puts each letter after those already there.
        drag(centreOf(letter), at(TRAY_END));
        runFrames(10);
    }
    runFrames(60);
}

std::optional<MarkRecord> BoardTest::mark(double combo) {
    const auto record = game->markCurrentWord(combo);
    // An empty tray yields no record, and then this loop has no tile to judge.
    for (const TilePtr& tile : tray().getAllTiles()) record->points > 0 ? tile->correct() : tile->incorrect();
    if (record && record->resetCombo) board->resetAllPowerups();
    return record;
}

void BoardTest::clearTray() {
    // Power-ups are ended through the board, which uses them again, while ordinary tiles are
    // destroyed.
    for (const TilePtr& tile : tray().getAllTiles()) isPowerup(*tile) ? board->resetAllPowerups() : tile->destroy();
    tray().clearHolder();
}

std::vector<Tile*> BoardTest::visibleTilesIn(const Sprite& layer) {
    std::vector<Tile*> tiles;
    for (const auto& child : layer.children())
        if (auto* tile = dynamic_cast<Tile*>(child.get()); tile && tile->visible()) tiles.push_back(tile);
    return tiles;
}

std::string BoardTest::boardLetters() const {
    std::string shown(LETTERS.size(), '-');
    for (const Tile* tile : visibleTilesIn(*board)) {
        if (tile->isExploding()) continue;
        // A tile is matched by its home and not by its letter, so this also works on a shuffled
        // board. A home that fits no place makes at() throw.
        const auto place = std::find_if(LETTERS.begin(), LETTERS.end(),
                                        [&](char letter) { return homeOf(letter) == tile->origPos(); });
        char& letter = shown.at(place - LETTERS.begin());
        letter = letter != '-'
                     ? '!'
                     : static_cast<char>(isPowerup(*tile) ? std::tolower(tile->tileLetter()) : tile->tileLetter());
    }
    return shown;
}

bool BoardTest::strandShows() const {
    return std::any_of(slime->children().begin(), slime->children().end(),
                       [](const auto& strand) { return strand->visible(); });
}

} // namespace zd
