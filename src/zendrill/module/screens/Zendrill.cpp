/*
 * Builds the game screen in chunks, runs one timed game on it and reports the outcome through
 * events. setupMe makes the layers, activationComplete wires them together and starts a countdown,
 * and startPlay then sets _gameEnabled, which lets the frame loop, marking and clearing work until
 * gameOver drops it. Tiles pass between board and tray by way of TileLayer events. onMark has
 * _gameManager judge the tray's word, logs it, then accepts or refuses it, and the combo bar's
 * events lead placePowerup to turn tiles gold or diamond.
 */
#include "zendrill/module/screens/Zendrill.h"

#include "common/tools/ChunkLoader.h"
#include "common/tools/StringTool.h"
#include "common/ui/sound/SoundManager.h"
#include "common/ui/sprites/StaticSpriteComponent.h"
#include "platform/core/Numbers.h"
#include "platform/display/Stage.h"
#include "platform/time/Clock.h"
#include "zendrill/model/ZDUserVO.h"
#include "zendrill/model/ZendrillVO.h"
#include "zendrill/module/board/TileLayer.h"
#include "zendrill/module/effects/SplatLayer.h"
#include "zendrill/module/effects/StretchySlimeLayer.h"
#include "zendrill/module/hud/GameLayout.h"
#include "zendrill/module/hud/NotificationLayer.h"
#include "zendrill/module/hud/UILayer.h"
#include "zendrill/module/hud/WordRow.h"
#include "zendrill/module/screens/GameSounds.h"
#include "zendrill/rules/Dictionary.h"
#include "zendrill/rules/GameRules.h"

#include <cctype>

namespace zd {
namespace {

constexpr Point DRAG_BACKING_POSITION{105, 560};

/// The backgrounds that this game may have, each named by what follows "Background_".
std::vector<std::string_view> possibleBackgrounds() {
    const ZendrillVO& game = ZendrillVO::getInstance();
    if (game.isLiveTVBuild() || game.isShowcaseBuild()) return {"1_3", "2_3"};
    if (game.isGrandFinalBuild()) {
        // A missing index becomes -1 and, like an index above 2, reaches the default: an empty
        // list, for which createGameBackground uses a default Art.
        switch (game.grandFinalGameIndex.value_or(-1)) {
        case 0: return {"1_3"};
        case 1: return {"2_3"};
        case 2: return {"3_2"};
        default: return {};
        }
    }
    switch (ZDUserVO::getInstance().currentRoundNum) {
    case 1: return {"2_1", "2_2", "2_3"};
    case 2: return {"3_1", "3_2", "3_3", "3_4"};
    case 3: return {"4_1", "4_2", "4_3"};
    default: return {"1_1", "1_2", "1_3", "1_4"};
    }
}

void play(std::string_view sound) {
    SoundManager::getInstance().playSFX(sound);
}

} // namespace

void Zendrill::setupMe() {
    ChunkLoader::loadDataInChunks(
        {
            {[this] { createGameBackground(); }, "Letters everywhere"},
            {[] { Dictionary::getInstance(); }, "Unjumbling the dictionary"},
            {[this] { createDragBacking(); }, "Sorting words"},
            {GameSounds::registerAll, "Recalibrating the diphthongs"},
            {[this] { createSplatLayer(); }, "Rounding up the letters"},
            {[this] { createUILayer(); }, "Dizi Duvedud’s hungry!"},
            {[this] { createTileLayer(); }, "Get ready"},
            {[this] { _stretchySlimeLayer = adopt(make<StretchySlimeLayer>(_spriteRipper)); }, "Words everywhere"},
            {[this] { createNotificationLayer(); }, "Feed me words"},
        },
        *this);
}

void Zendrill::createGameBackground() {
    const auto choices = possibleBackgrounds();
    if (choices.empty()) return createBackground(Art());
    createBackground("assets.zendrill.Background_" + std::string(chooseRandomAsset(choices)), flashVarsVO->isIpad1());
}

void Zendrill::createDragBacking() {
    _dragBacking = addChild(buildStaticSprite(_spriteRipper, "DragBacking", "assets.zendrill.DragBacking",
                                              translatePoint(DRAG_BACKING_POSITION.x, DRAG_BACKING_POSITION.y)));
}

void Zendrill::createSplatLayer() {
    // _splatLayer stays null on the first iPad, so code that uses it must test it, as the
    // MAKE_SPLATS listener does.
    if (!flashVarsVO->isIpad1()) _splatLayer = adopt(make<SplatLayer>(_spriteRipper));
}

void Zendrill::createUILayer() {
    _uiLayer = adopt(make<UILayer>());
    _uiLayer->buildInterface(
        _spriteRipper, [this] { onMark(); }, [this] { onClear(); });
}

void Zendrill::createTileLayer() {
    _tileLayer = adopt(make<TileLayer>(_spriteRipper, _activeTileLayer));
    _tileLayer->buildTileHitTestObject();
    _tileLayer->calcTilePositions();
    _tileLayer->buildTiles();
    _tileLayer->enableMe();
}

void Zendrill::createNotificationLayer() {
    _notificationLayer = adopt(make<NotificationLayer>());
    _notificationLayer->buildNotifications(_spriteRipper);
    _notificationLayer->enableMe();
}

void Zendrill::activationComplete() {
    // The notification layer is made by the last chunk, so a null pointer here means that the
    // build has not finished and activation is ignored.
    if (isCleared() || !_notificationLayer) return;
    addChild(_activeTileLayer);
    tray().setHolderWidth(toInt(WordHolder::DESIGN_AREA.width * scaleAmount()));
    tray().setHolderHeight(toInt(WordHolder::DESIGN_AREA.height * scaleAmount()));
    tray().setHolderPos(translatePoint(WordHolder::DESIGN_AREA.x, WordHolder::DESIGN_AREA.y));
    // startPlay runs when the countdown ends. Until then marking, clearing and the game steps of
    // the frame loop are held back by _gameEnabled.
    _notificationLayer->startCountdown([this] { startPlay(); }, [] { play(GameSounds::COUNT_DOWN); });
    listenToTheBoard();
    listenToTheComboBar();
    enable();
}

void Zendrill::listenToTheBoard() {
    // The lambdas keep the plain pointers read here, so both layers must already exist and must
    // not be replaced while the listeners are attached. The class's shared pointers own them.
    TileLayer* board = _tileLayer.get();
    StretchySlimeLayer* slime = _stretchySlimeLayer.get();
    addEventListener(TileLayer::TILE_SELECTED, this, [board, slime] {
        play(GameSounds::REMOVE_LETTER);
        slime->startStrechySlime(*board->curStageTile(), *board->curFloatingTile());
    });
    addEventListener(TileLayer::TILE_MOVED, this,
                     [board, slime] { slime->moveStrechySlime(*board->curFloatingTile()); });
    addEventListener(TileLayer::TILE_RELEASED, this, [slime] { slime->releaseStrechySlime(); });
    addEventListener(StretchySlime::SPLAT_SNAPPED, this, [] { play(GameSounds::SLIME_SNAP); });
    addEventListener(TileLayer::MAKE_SPLATS, this, [this, board] {
        const Tile& home = *board->curStageTile();
        if (_splatLayer) _splatLayer->makeSplats(home.centre(), home.slimeColor(), *board->curFloatingTile());
    });

    addEventListener(TileLayer::ADD_TILE_TO_WORD_HOLDER, this, [this, board] {
        // The backing goes with the first tile added and stays hidden, since nothing in this class
        // shows it again.
        _dragBacking->setVisible(false);
        tray().addTile(board->curFloatingTile());
    });
    addEventListener(TileLayer::REMOVE_TILE_FROM_WORD_HOLDER, this,
                     [this, board] { tray().removeTile(board->curFloatingTile()); });
    addEventListener(TileLayer::DESTROYED_POWERUP_FROM_TILELAYER, this,
                     [this] { _uiLayer->comboBar().resetCombo(true); });
    addEventListener(Tile::REMOVE_POWERUP_FROM_WORD_HOLDER, this, [this, board] {
        board->ensurePowerupIsOnCorrectLayer();
        tray().clearPowerups();
    });
}

void Zendrill::listenToTheComboBar() {
    addEventListener(ComboBar::CREATE_A_GOLD_TILE, this, [this] { placePowerup(PowerUpLogEntry::Kind::GOLD); });
    addEventListener(ComboBar::CREATE_A_DIAMOND_TILE, this, [this] { placePowerup(PowerUpLogEntry::Kind::DIAMOND); });
    addEventListener(ComboBar::RESET_ALL_POWERUPS, this, [this] { _tileLayer->resetAllPowerups(); });
}

void Zendrill::startPlay() {
    _uiLayer->enableExitButton();
    _tileLayer->enableTileLayer();
    _gameManager.startGame();
    // Set after startGame, because from now on the frame loop asks _gameManager for the state of a
    // running game.
    _gameEnabled = true;
    play(GameSounds::GO);
}

void Zendrill::viewEnterFrameLoop() {
    QLView::viewEnterFrameLoop();
    if (!_gameEnabled) return;
    // Tested before updateGameState, so an end that the update brings about is handled on the next
    // frame, and onMark stays open until then.
    if (_gameManager.isGameOver()) return gameOver();

    const Point pointer = globalToLocal(Stage::getInstance().pointer());
    if (_tileLayer->curFloatingTile() && _tileLayer->hitBox().contains(pointer))
        tray().tileOverHolder(_tileLayer->curFloatingTile(), pointer.x);
    _gameManager.updateGameState();
    updateHud();
}

void Zendrill::updateHud() {
    const int gameLength = ZendrillVO::getInstance().gameLength();
    _uiLayer->setScoreText(std::to_string(_gameManager.score()));
    // Multiplying before dividing keeps whole-number division from losing the percentage: 45 of
    // 180 gives 4500 / 180 = 25, while 45 / 180 would already be 0. The game length must not be
    // zero.
    _uiLayer->clockIcon().updateClock(_gameManager.getTimeElapsed() * 100 / gameLength);
    _uiLayer->setTimeText(_gameManager.getTime().value_or(TimeTool::formatTotalSecondsToString(gameLength)));
}

void Zendrill::gameOver() {
    // Cleared first, so that marking and clearing are ignored from here on and later frames do not
    // end the game a second time.
    _gameEnabled = false;
    _uiLayer->disableUI();
    _gameManager.gameOver();
    // The last word may have been marked since the last frame.
    _uiLayer->setScoreText(std::to_string(_gameManager.score()));
    _uiLayer->setTimeText("00:00");
    // The handler may replace this screen, so nothing comes after it.
    sendEvent(GAME_OVER);
}

void Zendrill::onMark() {
    if (!_gameEnabled) return;
    const auto mark = _gameManager.markCurrentWord(_uiLayer->comboBar().currentCombo());
    if (!mark) return;

    if (mark->hasGold) sendEvent(GOLD_TILE_COLLECTED);
    if (mark->hasDiamond) sendEvent(DIAMOND_TILE_COLLECTED);
    logWord(*mark);
    mark->isAccepted() ? acceptWord(*mark) : refuseWord(*mark);
    // Comes after acceptWord, which raises the combo; the other way round, the combo would go up
    // again straight after its reset.
    if (mark->resetCombo) endPowerup();
}

void Zendrill::logWord(const MarkRecord& mark) {
    WordLogEntry entry{StringTool::toLowerCase(mark.word), mark.comboMultiplier, _gameManager.getTimeElapsed()};
    // A refused word that is not blocked keeps the entry's default multiplier, even if it held a
    // special tile. If both flags are set, diamond wins, as it is assigned last.
    if (mark.isAccepted() || mark.blocked) {
        if (mark.hasGold) entry.multiplier = GameRules::GOLD_TILE_RULES.multi;
        if (mark.hasDiamond) entry.multiplier = GameRules::DIAMOND_TILE_RULES.multi;
    }
    sendCustomEvent(ADD_MARKED_WORD_TO_LOG, GameLogEntry(entry));
}

void Zendrill::acceptWord(const MarkRecord& mark) {
    ZendrillVO::getInstance().addScore(mark.points);
    // The mark's own frame paints its points and the new score, so the word's row and the longer scroll bar are made
    // once it has been shown.
    Clock::getInstance().callAfterFrame(this, [this, word = mark.word] {
        // The lambda owns a copy of the word, because the record is a local of onMark and is gone
        // by the time this runs.
        _uiLayer->wordsMadeScroller().addToMe(make<WordRow>(word, GameLayout::MADE_WORD_SCROLLPANE_WIDTH), 0, true);
    });
    _notificationLayer->pointPopup().showPoints(mark.points);
    _uiLayer->comboBar().goUpACombo();
    play(GameSounds::correctFor(mark.word.size()));
    for (const TilePtr& tile : tray().getAllTiles()) tile->correct();
}

void Zendrill::refuseWord(const MarkRecord& mark) {
    play(GameSounds::WRONG_ANSWER);
    for (const TilePtr& tile : tray().getAllTiles()) tile->incorrect();
    // A banned word is a real word, so it does not cost the combo.
    if (mark.blocked)
        _notificationLayer->innapPopup().showPopup();
    else
        _uiLayer->comboBar().resetCombo();
}

void Zendrill::onClear() {
    if (!_gameEnabled) return;
    // A powerup tile is not destroyed with the rest. With a plain A, a gold B and a plain C in the
    // tray, A and C are destroyed, while B ends the powerup and resets the combo.
    for (const TilePtr& tile : tray().getAllTiles()) isPowerup(*tile) ? endPowerup() : tile->destroy();
    tray().clearHolder();
}

void Zendrill::placePowerup(PowerUpLogEntry::Kind kind) {
    const bool isGold = kind == PowerUpLogEntry::Kind::GOLD;
    play(isGold ? GameSounds::GOLD_TILE : GameSounds::DIAMOND_TILE);
    // The board returns the letter of the tile it turned, or nothing, in which case no entry is
    // logged. The letter is lowered to match the words that logWord writes.
    if (const auto letter = isGold ? _tileLayer->turnATileGold() : _tileLayer->turnATileDiamond())
        sendCustomEvent(ADD_MARKED_WORD_TO_LOG,
                        GameLogEntry(PowerUpLogEntry{kind, static_cast<char>(std::tolower(*letter))}));
}

// Resets the board's powerups and the combo bar together, so that the two stay in step after a
// mark or a clear.
void Zendrill::endPowerup() {
    _tileLayer->resetAllPowerups();
    _uiLayer->comboBar().resetCombo(true);
}

} // namespace zd
