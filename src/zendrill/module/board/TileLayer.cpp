/*
 * Lays out the board and runs the carrying of tiles between the board, the tray and the space
 * outside. A press on a plain board tile hides it and carries a copy in the active layer, whereas
 * a power-up is carried itself. The stage's pointer events then drive the carried tile, and the
 * point of release sends it into the tray, home or away. _curFloatingTile is set for the whole
 * carry, the trip home included, and bars a second one. calcTilePositions must run before
 * buildTiles, and a power-up can only be shown over a tile already built.
 */
#include "zendrill/module/board/TileLayer.h"

#include "common/tools/ArrayTool.h"
#include "platform/display/Stage.h"
#include "zendrill/model/ZendrillVO.h"
#include "zendrill/module/effects/SlimeColors.h"
#include "zendrill/module/hud/GameLayout.h"
#include "zendrill/rules/GameRules.h"

namespace zd {
namespace {

using Layout = GameLayout;

// In design pixels.
constexpr int COLUMNS = Layout::TILES_PER_ROW;
constexpr int COLUMN_GAP = (Layout::TILE_HOLDER_WIDTH - COLUMNS * Layout::TILE_WIDTH) / Layout::NUM_ROWS;
constexpr int ROW_GAP = (Layout::TILE_HOLDER_HEIGHT - Layout::NUM_ROWS * Layout::TILE_HEIGHT) / COLUMNS;
constexpr Point FIRST_TILE{Layout::TILE_HOLDER_X_OFFSET, Layout::TILE_HOLDER_Y_OFFSET};
constexpr Point TILE_PITCH{Layout::TILE_WIDTH + COLUMN_GAP, Layout::TILE_HEIGHT + ROW_GAP};
constexpr Rect DROP_ZONE{Layout::WORD_HOLDER_HIT_X, Layout::WORD_HOLDER_HIT_Y, Layout::WORD_HOLDER_HIT_WIDTH,
                         Layout::WORD_HOLDER_HIT_HEIGHT};
// This lifts the intro above the tile it belongs to.
constexpr Point INTRO_OFFSET{0, -30};

constexpr std::pair<std::string_view, std::string_view> POWERUP_ART[] = {
    {"assets.zendrill.powerup.GoldMonster", GoldTile::GOLD_TILE},
    {"assets.zendrill.powerup.GoldGlow", GoldTile::GOLD_TILE_GLOW},
    {"assets.zendrill.powerup.Sparkle", PowerupTile::POWERUP_SPARKLE},
    {"assets.zendrill.powerup.Letters", PowerupTile::POWERUP_LETTERS},
    {"assets.zendrill.monsters.DiamondMonster", DiamondTile::DIAMOND_TILE},
    {"assets.zendrill.powerup.DiamondGlow", DiamondTile::DIAMOND_TILE_GLOW},
    {"assets.zendrill.powerup.GoldTileIntro", TileLayer::GOLD_TILE_INTRO},
    {"assets.zendrill.powerup.DiamondTileIntro", TileLayer::DIAMOND_TILE_INTRO},
};

std::optional<int> nextPowerupIndex() {
    ZendrillVO& record = ZendrillVO::getInstance();
    // A final's game dealt by the server comes without a gold order; its power-ups then go anywhere, as elsewhere.
    if (record.isGrandFinalBuild())
        if (const auto index = record.retrieveNextGoldIndex()) return index;
    return MathTools::randomNumber(0, GameRules::NUM_OF_TILES - 1);
}

} // namespace

TileLayer::TileLayer(const SpriteRipperPtr& ripper, std::shared_ptr<Sprite> activeLayer)
    : _activeLayer(std::move(activeLayer)) {
    // The ripper must be stored before ripArt, which works through it.
    _spriteRipper = ripper;
    isAnimated = true;
    // Only tiles take presses. Puddles and intros reach past theirs, and must leave the pointer to what lies below.
    setMouseEnabled(false);
    _activeLayer->setMouseEnabled(false);
    ripArt();
}

void TileLayer::ripArt() {
    for (const SlimeColor& color : SPLAT_COLOR_ARRAY) _spriteRipper->ripMovieClip(color.puddleArt, color.splatBase);
    // A game shows only the letters dealt to it, and each takes a while to rip.
    for (const char letter : ZendrillVO::getInstance().letters) {
        const std::string name = Tile::sequenceNameOf(letter);
        // A letter dealt twice is ripped once, and a character outside A to Z is passed over.
        if (letter >= 'A' && letter <= 'Z' && !_spriteRipper->doesAnimSequenceExist(name))
            _spriteRipper->ripMovieClip("assets.zendrill.monsters." + name, name);
    }
    for (const auto& [linkageName, name] : POWERUP_ART) _spriteRipper->ripMovieClip(linkageName, name);
}

void TileLayer::buildTileHitTestObject() {
    // The box is kept in screen pixels, because it is compared directly with the pointer's stage
    // point.
    _hitBox = {translateX(DROP_ZONE.x), translateY(DROP_ZONE.y), DROP_ZONE.width * scaleAmount(),
               DROP_ZONE.height * scaleAmount()};
}

void TileLayer::calcTilePositions() {
    const ZendrillVO& record = ZendrillVO::getInstance();
    _tileLetterAr = record.letters;
    // The shuffle works on the layer's own list and leaves the record alone. Other builds keep the
    // order dealt, so a place on the board still names the letter dealt to it.
    if (record.isRegularBuild()) ArrayTool::randomise(_tileLetterAr);

    _tilePosArray.clear();
    for (int index = 0; index < std::ssize(_tileLetterAr); ++index) {
        // Places fill row by row: with 5 columns, index 7 is column 2 of row 1, both counted from
        // 0.
        const int column = index % COLUMNS;
        const int row = index / COLUMNS;
        _tilePosArray.push_back(
            translatePoint(FIRST_TILE.x + TILE_PITCH.x * column, FIRST_TILE.y + TILE_PITCH.y * row));
    }
}

void TileLayer::buildTiles() {
    // Each position gets one puddle and one tile. Tiles are appended to _boardTiles, so a second
    // call would add a second set.
    for (int index = 0; index < std::ssize(_tilePosArray); ++index) {
        // One colour serves both the puddle and the tile's drops, so that they match.
        const SlimeColor color = *ArrayTool::chooseRandomElement(SPLAT_COLOR_ARRAY);
        const auto puddle = adopt(make<AnimatedSpriteComponent>());
        puddle->setupAnimatedSpriteComponent(_spriteRipper, color.splatBase, _tilePosArray[index]);
        puddle->setMouseEnabled(false);

        const auto tile = adopt(make<Tile>());
        tile->createTile(_tileLetterAr[index], _spriteRipper, color.splatDrops);
        tile->setOrigPos(_tilePosArray[index]);
        tile->tileIndex = index;
        _boardTiles.push_back(tile);
    }

    // Both power-ups are built once and kept hidden; showPowerup uses the same objects again each
    // time.
    const auto buildPowerup = [this](const std::shared_ptr<PowerupTile>& powerup) {
        adopt(powerup)->createPowerupTile(_spriteRipper);
        powerup->setVisible(false);
    };
    buildPowerup(_goldTile);
    buildPowerup(_diamondTile);

    const auto buildIntro = [this](const std::shared_ptr<PowerupIntro>& intro, std::string_view sequenceName) {
        adopt(intro, _activeLayer.get())->setupAnimatedSpriteComponent(_spriteRipper, sequenceName);
        intro->setFrameSkip(AnimatedSpriteComponent::FRAME_SKIP_2);
    };
    buildIntro(_goldTileIntro, GOLD_TILE_INTRO);
    buildIntro(_diamondTileIntro, DIAMOND_TILE_INTRO);
}

void TileLayer::enableTileLayer() {
    if (isCleared()) return;
    // Tiles at rest on the board report through this layer, and those that have been picked up
    // through the active layer.
    addEventListener(Tile::TILE_SELECTED, this, &TileLayer::onTileSelected);
    _activeLayer->addEventListener(Tile::TILE_SELECTED_FLOATING, this, &TileLayer::onFloatingTileSelected);
    _activeLayer->addEventListener(Tile::SNAPPED_BACK, this, &TileLayer::onSnappedBack);
    _activeLayer->addEventListener(Tile::DESTROY_ME, this, &TileLayer::onDestroyMe);
}

void TileLayer::clearComponentData() {
    // The stage outlives this layer, so its listeners go first; a later pointer move would
    // otherwise reach a carry that has been cleared.
    clearStageEventListeners();
    removeEventListeners(this);
    _activeLayer->removeEventListeners(this);
    QLComponent::clearComponentData();
    _activeLayer->removeChildren();
}

void TileLayer::onTileSelected(Event& event) {
    if (_curFloatingTile) return;
    const TilePtr pressed = share(event.targetAs<Tile>());
    if (isPowerup(*pressed)) {
        // The board tile of a carried power-up is the hidden one it covers, which supplies the
        // home position below.
        _curStageTile = _tileReplacedWithPowerup;
        _curFloatingTile = _activeLayer->addChild(pressed);
    } else {
        _curStageTile = pressed;
        _curFloatingTile = adopt(make<Tile>(), _activeLayer.get());
        _curFloatingTile->createTile(pressed->tileLetter(), _spriteRipper);
    }
    _curFloatingTile->enableMe();
    _curFloatingTile->pickedUp();
    _curFloatingTile->setOrigMouse(Stage::getInstance().pointer());
    // This also places the tile exactly over its board tile, so nothing jumps when that one is
    // hidden.
    _curFloatingTile->setOrigPos(_curStageTile->origPos());
    _curFloatingTile->tileHasHome();
    _curStageTile->setVisible(false);
    followPointer();
    sendEvent(TILE_SELECTED);
}

void TileLayer::onFloatingTileSelected(Event& event) {
    if (_curFloatingTile) return;
    _curFloatingTile = _activeLayer->addChild(share(event.targetAs<Tile>()));
    // Its board tile may be in use again by now, so a tile taken from the tray and let go outside
    // it is thrown away.
    _curFloatingTile->doesNotHaveHome();
    _curFloatingTile->pickedUpFromWordBox();
    // The pick-up above sets the offset that centres the tile here, so the order matters.
    _curFloatingTile->setPosition(Stage::getInstance().pointer());
    followPointer();
    sendEvent(REMOVE_TILE_FROM_WORD_HOLDER);
}

void TileLayer::followPointer() {
    Stage::getInstance().addEventListener(PointerEvent::MOUSE_MOVE, this, &TileLayer::onPointerMove);
    Stage::getInstance().addEventListener(PointerEvent::MOUSE_UP, this, &TileLayer::onPointerUp);
}

void TileLayer::clearStageEventListeners() {
    Stage::getInstance().removeEventListeners(this);
}

void TileLayer::onPointerMove(PointerEvent& event) {
    _curFloatingTile->moveTo(event.stagePoint);
    sendEvent(TILE_MOVED);
}

void TileLayer::onPointerUp(PointerEvent& event) {
    // The listeners go before anything else, since the carry may end below and onPointerMove uses
    // _curFloatingTile without a check.
    clearStageEventListeners();
    sendEvent(TILE_RELEASED);
    // The pointer decides, not the tile's outline, and the tray is tested before the home.
    if (_hitBox.contains(event.stagePoint))
        dropInTray(event.stagePoint);
    else if (_curFloatingTile->hasHome())
        _curFloatingTile->tweenHome();
    else
        throwAway();
}

void TileLayer::dropInTray(Point pointer) {
    _curFloatingTile->setPosition(pointer);
    // The tile is in its placed state before the event, so listeners receive it ready for the
    // tray.
    _curFloatingTile->placed();
    sendEvent(ADD_TILE_TO_WORD_HOLDER);
    // The link must be cut before the next test. Otherwise the covered board tile would match it
    // and stay hidden, instead of growing back.
    if (isPowerup(*_curFloatingTile)) _tileReplacedWithPowerup.reset();
    // A tile taken from the tray has no board tile, so nothing grows. A board tile that a power-up
    // covered during the carry stays hidden beneath it.
    if (_curStageTile && _curStageTile != _tileReplacedWithPowerup) _curStageTile->grow();
    endCarry();
}

void TileLayer::throwAway() {
    if (isPowerup(*_curFloatingTile)) {
        // A power-up bursts where it is, because the object is needed again. A plain tile flies
        // on, and is released by onDestroyMe once it is out of sight.
        _curFloatingTile->explode();
        sendEvent(DESTROYED_POWERUP_FROM_TILELAYER);
    } else {
        _curFloatingTile->destroy();
    }
    endCarry();
}

void TileLayer::onSnappedBack() {
    // The event goes out while the carried tile is still set and in place, before it is reset or
    // released.
    sendEvent(MAKE_SPLATS);
    // A power-up moves back to this layer, where its next press is heard as one on the board. A
    // copy is discarded, and endCarry shows the original again.
    if (isPowerup(*_curFloatingTile))
        addChild(_curFloatingTile)->resetTile();
    else
        releaseTile(*_curFloatingTile);
    endCarry();
}

void TileLayer::onDestroyMe(Event& event) {
    releaseTile(*event.targetAs<Tile>());
}

void TileLayer::releaseTile(Tile& tile) {
    tile.clearComponentData();
    tile.removeFromParent();
    removeTileFromComponentsAr(tile);
}

void TileLayer::endCarry() {
    // A tile under a power-up must stay hidden, or both would show in the same place.
    if (_curStageTile && _curStageTile != _tileReplacedWithPowerup) _curStageTile->setVisible(true);
    _curStageTile.reset();
    _curFloatingTile.reset();
}

std::optional<char> TileLayer::showPowerup(PowerupTile& powerup, const std::shared_ptr<PowerupIntro>& intro) {
    if (isCleared()) return std::nullopt;
    const std::optional<int> index = nextPowerupIndex();
    const auto found = std::find_if(_boardTiles.begin(), _boardTiles.end(),
                                    [&](const TilePtr& tile) { return tile->tileIndex == index; });
    // Without a tile at that place the call ends here, before any earlier power-up is disturbed.
    if (found == _boardTiles.end()) return std::nullopt;

    // The end of an explosion takes every power-up out of the tray, so none may still be running.
    resetAllPowerups();
    for (const TilePtr& earlier : powerups()) earlier->finishExplosion();

    _tileReplacedWithPowerup = *found;
    Tile& covered = *_tileReplacedWithPowerup;
    covered.setVisible(false);
    // This ends any swell or growth, so the covered tile is at rest when it comes back.
    covered.resetTile();

    powerup.setOrigPos(covered.origPos());
    // The reset follows setOrigPos, because it puts the power-up at its home.
    powerup.resetTile();
    powerup.tileHasHome();
    powerup.setSlimeColor(covered.slimeColor());
    powerup.switchLetter(covered.tileLetter());
    powerup.setVisible(true);

    intro->setPosition(covered.origPos() + INTRO_OFFSET * scaleAmount());
    _activeLayer->addChild(intro)->play();
    return covered.tileLetter();
}

void TileLayer::resetAllPowerups() {
    if (isCleared()) return;
    if (_curFloatingTile && isPowerup(*_curFloatingTile)) {
        clearStageEventListeners();
        // On the trip home the pointer has already let go and the event has been sent, so it is
        // not repeated.
        if (!_curFloatingTile->isTweeningHome()) sendEvent(TILE_RELEASED);
        // The covered tile is still linked here, so endCarry leaves it hidden and the end of this
        // method shows it.
        endCarry();
    }
    for (const TilePtr& powerup : powerups()) {
        // Only a power-up in view bursts; a hidden one would otherwise send the event that ends an
        // explosion.
        if (powerup->visible()) powerup->explode();
        powerup->setScale(1);
    }
    // A board tile whose copy is being carried comes back when that carry ends.
    const TilePtr covered = std::exchange(_tileReplacedWithPowerup, nullptr);
    if (covered && covered != _curStageTile) covered->setVisible(true);
}

// A power-up that burst while carried can still belong to the active layer. Unless it comes back,
// its next press from rest would miss the listener on this layer.
void TileLayer::ensurePowerupIsOnCorrectLayer() {
    for (const TilePtr& powerup : powerups())
        if (powerup->parent() == _activeLayer.get()) addChild(powerup);
}

} // namespace zd
