/*
 * Moves and animates one tile while it is pressed, carried, placed, sent home, thrown or blown up.
 * The state picks the frames to show, and a single tween does the swelling, the growing and the
 * trip home. Presses and arrivals go out as events, and the owner answers with calls such as
 * pickedUp or placed. Pick-up, placing, reset, throw and explosion stop that tween first, so that
 * no earlier move or its callback runs on into them.
 */
#include "zendrill/module/board/Tile.h"

#include "common/tools/StringTool.h"
#include "platform/core/Numbers.h"
#include "platform/display/Explosion.h"
#include "platform/display/InputEvents.h"

#include <algorithm>

namespace zd {
namespace {

// Both ends are included, so a state whose ends are equal holds a still picture.
struct FrameRange {
    int first;
    int last;
};

/// By state.
constexpr FrameRange STATES_AR[] = {{0, 0}, {1, 1}, {2, 2}, {3, 5}, {6, 8}, {9, 11}, {12, 12}, {13, 15}};
constexpr int JUDGEMENT_STEPS = 30;

constexpr Seconds MOVE_TIME{GameLayout::TILE_TWEEN_SPEED};
constexpr double HOVER_SWELL = 0.1;
constexpr double DRAG_THRESHOLD = 5;
/// In design pixels a second.
constexpr double HOMING_SPEED = 4000;
constexpr Seconds GROW_TIME{1};
constexpr double GROW_FROM_SCALE = 0.3;

constexpr size_t NUM_SPEED_FRAMES_TO_CACHE = 10;
constexpr double GRAVITY = 1.3;
/// The band, in design pixels, outside which a thrown tile is gone.
constexpr double BAND_TOP = -100;
constexpr double BAND_BOTTOM = 868;

constexpr int PIECE_SIZE = 24;
constexpr double EXPLOSION_STRENGTH = 4;
constexpr double SHOCK_SPEED = 1000;
constexpr Seconds EXPLOSION_TIME{0.5};

} // namespace

void Tile::createTile(char letter, const SpriteRipperPtr& ripper, std::string_view slimeColor) {
    _tileLetter = StringTool::toUpperCase({&letter, 1}).front();
    _slimeColor = slimeColor;
    setupTile(ripper, sequenceNameOf(_tileLetter));
}

void Tile::setupTile(const SpriteRipperPtr& ripper, std::string_view sequenceName) {
    enableTween(MOVE_TIME);
    setupAnimatedSpriteComponent(ripper, sequenceName);
    // A change of state jumps to the first frame of its range; the frames after it come in turn.
    for (const FrameRange& range : STATES_AR) expectFrame(range.first);
    addEventListener(PointerEvent::MOUSE_DOWN, this, &Tile::onTileClick);
    addEventListener(PointerEvent::MOUSE_OVER, this, &Tile::onMouseOver);
    addEventListener(PointerEvent::MOUSE_OUT, this, &Tile::onMouseOut);
}

void Tile::clearComponentData() {
    // The tween goes first, since its callback works on the pieces.
    if (_explodeTween) _explodeTween->cancel();
    if (_pieces) std::exchange(_pieces, nullptr)->removeFromParent();
    stopMoving();
    AnimatedSpriteComponent::clearComponentData();
}

void Tile::setState(State state) {
    _curState = state;
    // Any change of state drops a pending judgement, which would otherwise turn a tile that has
    // since been picked up back to the tray look.
    _resetTimer = 0;
}

void Tile::showJudgement(State state) {
    setState(state);
    // This must follow setState, which zeroes the timer.
    _resetTimer = JUDGEMENT_STEPS;
}

void Tile::defaultStateFunc() {
    if (_resetTimer > 0 && --_resetTimer == 0) setState(STATE_PLACED);
    const auto [first, last] = STATES_AR[_curState];
    const int frame = getCurAnimFrame();
    // For STATE_INVALID the range is 6 to 8: a tile on frame 2 jumps to 6, goes on to 7 and 8, and
    // stays on 8.
    setCurAnimFrame(frame < first || frame > last ? first : std::min(frame + 1, last));
}

void Tile::moveLoop() {
    if (_curState != STATE_DROPPED) return updateRollingCache();
    setXY(position() + _momentum);
    // The fall is added after the move, so the first frame flies at the speed of the throw.
    _momentum.y += GRAVITY;
    // A screen that is taller than the design goes on below the band.
    const double bottom = std::max<double>(BAND_BOTTOM * scaleAmount(), screenResY());
    if (y() < BAND_TOP * scaleAmount() || y() > bottom) sendEvent(DESTROY_ME);
}

void Tile::updateRollingCache() {
    // The oldest position makes room, so the cache spans the latest ten frames.
    if (_rollingSpeedAr.size() == NUM_SPEED_FRAMES_TO_CACHE) _rollingSpeedAr.erase(_rollingSpeedAr.begin());
    _rollingSpeedAr.push_back(position());
}

DisplayObject::Hit Tile::hitContent(Point point) const {
    if (!takesInput() || !_bitmapSkin->getBounds(*this).contains(point)) return {};
    return {true, this};
}

void Tile::onTileClick() {
    if (!takesInput()) return;
    // The carry starts from the resting tile, however far a swell or a regrow had got.
    if (!_floating) resetTile();
    sendEvent(_floating ? TILE_SELECTED_FLOATING : TILE_SELECTED);
}

void Tile::onMouseOver() {
    if (_floating || !takesInput()) return;
    sendEvent(TILE_HOVER);
    stopMoving();
    scale(1 + HOVER_SWELL);
    // Moving by half of the added size keeps the centre still: a tile 60 pixels wide grows by 6
    // and goes 3 to the left.
    tweenTo(_origPos - size() / 2 * HOVER_SWELL);
}

void Tile::onMouseOut() {
    // A growing tile is left alone, as it ends at this same scale and place.
    if (_floating || _growing || !takesInput()) return;
    scale(1);
    tweenTo(_origPos);
}

void Tile::stopMoving() {
    _growing = _tweeningHome = false;
    tween().cancel();
    // Growing and going home change the callback, duration and easing of the shared tween, so all
    // three are put back for the next move.
    tween().setOnComplete(nullptr);
    tween().setDuration(MOVE_TIME);
    tween().setEase(easing::linear);
}

void Tile::setPosition(Point position) {
    AnimatedSpriteComponent::setPosition(position - _tileClickOffset);
}

void Tile::setOrigPos(Point home) {
    _origPos = home;
    setXY(home);
}

void Tile::pickUp(State state) {
    stopMoving();
    setState(state);
    _floating = true;
    _tileClickOffset = size() / 2;
    // The offset is that of a full-sized tile; one from a crowded tray would hang beside the pointer.
    setScale(1);
}

void Tile::moveTo(Point pointer) {
    // The pointer has to be more than 5 pixels from the press point. The call that finds this so
    // only sets the flag, and the tile follows from the next call on.
    if (_pickedUpAndMoved) return setPosition(pointer);
    _pickedUpAndMoved = (pointer - _origMouse).length() > DRAG_THRESHOLD;
    if (_pickedUpAndMoved && _curState == STATE_TAP) setState(STATE_DRAGGING);
}

void Tile::placed() {
    stopMoving();
    setState(STATE_PLACED);
    _pickedUpAndMoved = false;
}

void Tile::tweenHome() {
    const Point way = _origPos - position();
    // With a scaleAmount of 2, a way of 1000.6 pixels becomes 500 design pixels, which take 500 /
    // 4000 = 0.125 seconds.
    _distance = toInt(toInt(way.length()) / scaleAmount());
    _direction = toDegrees(std::atan2(way.y, way.x));
    if (toInt(x()) == toInt(_origPos.x) && toInt(y()) == toInt(_origPos.y)) return onArrivedHome();

    _tweeningHome = true;
    tween().setDuration(Seconds(_distance / HOMING_SPEED));
    onTweenComplete([this] { onArrivedHome(); });
    tweenTo(_origPos);
}

void Tile::onArrivedHome() {
    // The tween is stopped before the event, so listeners no longer find the tile on its way home.
    stopMoving();
    sendEvent(SNAPPED_BACK);
}

void Tile::grow() {
    _growing = true;
    // At 0.3 of its size the tile leaves 0.35 free on either side, so a third puts it close to the
    // middle of its place.
    setXY(_origPos + size() / 3);
    setScale(GROW_FROM_SCALE);
    setVisible(true);
    tween().setDuration(GROW_TIME);
    tween().setEase(easing::elasticOut);
    onTweenComplete([this] { stopMoving(); });
    scale(1);
    tweenTo(_origPos);
}

void Tile::resetTile() {
    stopMoving();
    setState(STATE_DEFAULT);
    _floating = false;
    _tileClickOffset = {};
    setXY(_origPos);
    setScale(1);
}

void Tile::destroy() {
    stopMoving();
    setState(STATE_DROPPED);
    // The speed is the span of the cache over ten: from x = 100 to x = 190 it is 9 pixels a frame.
    if (!_rollingSpeedAr.empty())
        _momentum = (_rollingSpeedAr.back() - _rollingSpeedAr.front()) / NUM_SPEED_FRAMES_TO_CACHE;
}

void Tile::explode() {
    if (isExploding() || !_bitmapSkin->bitmapData()) return;
    stopMoving();
    _floating = false;
    _pieces = addChild(make<Explosion>(_bitmapSkin->bitmapData(), PIECE_SIZE, EXPLOSION_STRENGTH, SHOCK_SPEED));
    _pieces->setXY(_bitmapSkin->position());
    _explodeTween = make<Tween>(*_pieces, EXPLOSION_TIME);
    _explodeTween->setOnComplete([this] { finishExplosion(); });
    _explodeTween->to({.alpha = 0});
    hideNonExplodingBits();
}

void Tile::finishExplosion() {
    // Callers may ask this of a tile that is not exploding, and then no event is sent.
    if (!isExploding()) return;
    _explodeTween->cancel();
    _pieces->killAllPieces();
    std::exchange(_pieces, nullptr)->removeFromParent();
    setVisible(false);
    showNonExplodingBits();
    resetTile();
    // Sent last, so that listeners find the tile hidden, whole and at rest.
    sendEvent(REMOVE_POWERUP_FROM_WORD_HOLDER);
}

} // namespace zd
