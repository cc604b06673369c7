/*
 * Runs the combo ladder on a single tween that shrinks the bar's mask. Each level shows its own
 * frames and starts the drain afresh; when it empties, the combo drops one level, which starts the
 * next drain. A climb from the top level starts a power-up instead, and the same drain then times
 * that. Until it ends, further climbs are ignored.
 */
#include "zendrill/module/hud/ComboBar.h"

#include "common/tools/ColourConsts.h"
#include "platform/display/Shape.h"
#include "zendrill/module/hud/GameLayout.h"
#include "zendrill/rules/GameRules.h"

namespace zd {
namespace {

/// The bar's frames follow the levels. The badge's are each one further on, after that of no combo.
constexpr int GOLD_FRAME = 4;
constexpr int DIAMOND_FRAME = 5;

constexpr Point SPARKLE_POSITION{63, -19};
constexpr double MASK_INSET = 10;

} // namespace

void ComboBar::setupComboBar(const SpriteRipperPtr& ripper) {
    _spriteRipper = ripper;
    ripper->ripMovieClip("assets.zendrill.combobar.Combo", COMBO_BAR_NAME);
    ripper->ripMovieClip("assets.zendrill.combobar.Multi", COMBO_MULTI_NAME);
    ripper->ripMovieClip("assets.zendrill.combobar.PowerupGlow", COMBO_GLOW_NAME);
    ripper->ripMovieClip("assets.zendrill.combobar.PowerupSparkle", COMBO_SPARKLE_NAME);

    createStaticSprite(ripper, COMBO_BACKGROUND_NAME, "assets.zendrill.combobar.ComboBackground", 0, 0, false);
    _bar = addSequence(COMBO_BAR_NAME, {GameLayout::COMBO_BAR_X_POS, GameLayout::COMBO_BAR_Y_POS});
    _bar->freezeAnim();

    const Rect fullBar{0, 0, _bar->width() - MASK_INSET * scaleAmount(), _bar->height()};
    _barMask->addChild(make<Shape>(fullBar, Pixel::fromRgb(ColourConsts::WHITE)));
    _barMask->setXY(translatePoint(GameLayout::COMBO_MASK_X_POS, GameLayout::COMBO_MASK_Y_POS, false));
    _bar->setMask(addChild(_barMask));
    // The bar starts out hidden, as a mask of no width shows none of it.
    stopDrain();

    _badge = addSequence(COMBO_MULTI_NAME, {GameLayout::COMBO_MULTI_X_POS, GameLayout::COMBO_MULTI_Y_POS});
    _badge->freezeAnim();
    createStaticSprite(ripper, COMBO_OVERLAY_NAME, "assets.zendrill.combobar.Overlay", 0, 0, false);
    _glow = addSequence(COMBO_GLOW_NAME, {});
    _sparkle = addSequence(COMBO_SPARKLE_NAME, SPARKLE_POSITION);
    showGlow(false);
}

std::shared_ptr<AnimatedSpriteComponent> ComboBar::addSequence(std::string_view name, Point at) {
    const auto sprite = adopt(make<AnimatedSpriteComponent>());
    sprite->setupAnimatedSpriteComponent(_spriteRipper, name, at * scaleAmount());
    return sprite;
}

double ComboBar::currentCombo() const {
    // Level -1 has no row in COMBO_RULES, so it must be caught before the lookup.
    return _level == MIN_LEVEL ? 1 : GameRules::COMBO_RULES[_level].multi;
}

void ComboBar::goUpACombo() {
    if (_powerupRunning) return;
    _level == MAX_LEVEL ? startPowerup() : setLevel(_level + 1);
}

void ComboBar::goDownACombo() {
    _powerupRunning = false;
    setLevel(std::max(MIN_LEVEL, _level - 1));
}

void ComboBar::resetCombo(bool override) {
    showGlow(false);
    if (override) _powerupRunning = false;
    // While a power-up runs, the drain is left alone, so its time still ends in the callback set
    // by startPowerup.
    if (!_powerupRunning) setLevel(MIN_LEVEL);
}

void ComboBar::setLevel(int level) {
    _level = level;
    // Level -1 shows badge frame 0 and level 3 shows frame 4. The power-ups carry on from there,
    // with 5 for gold and 6 for diamond.
    _badge->overrideCurAnimFrame(level + 1);
    if (level == MIN_LEVEL) return stopDrain();
    startDrain(level, GameRules::COMBO_RULES[level].length, [this] { goDownACombo(); });
}

void ComboBar::startPowerup() {
    // The counter begins at 1 and rises with each gold tile. If GOLD_TILES_PER_DIAMOND were 4,
    // three gold tiles would be followed by a diamond, which sets the counter back to 1.
    const bool isGold = _powerupCounter < GameRules::GOLD_TILES_PER_DIAMOND;
    _powerupCounter = isGold ? _powerupCounter + 1 : 1;
    _powerupRunning = true;
    showGlow(true);
    sendEvent(isGold ? CREATE_A_GOLD_TILE : CREATE_A_DIAMOND_TILE);

    const int frame = isGold ? GOLD_FRAME : DIAMOND_FRAME;
    // Puts currentCombo at 1 for as long as the power-up lasts. The badge is set directly, since
    // setLevel would show no combo and stop the drain.
    _level = MIN_LEVEL;
    _badge->overrideCurAnimFrame(frame + 1);
    startDrain(frame, (isGold ? GameRules::GOLD_TILE_RULES : GameRules::DIAMOND_TILE_RULES).length, [this] {
        sendEvent(RESET_ALL_POWERUPS);
        resetCombo(true);
    });
}

void ComboBar::showGlow(bool show) {
    _glow->setVisible(show);
    _sparkle->setVisible(show);
}

void ComboBar::startDrain(int barFrame, double seconds, std::function<void()> onEmpty) {
    // Keeps a late call from starting the tween again once the component is cleared.
    if (isCleared()) return;
    _bar->overrideCurAnimFrame(barFrame);
    // The mask's shape begins at x = 0, so scaling it to 0 empties the bar towards its left end.
    _barMask->setScaleX(1);
    _drain.setDuration(Seconds(seconds));
    _drain.setOnComplete(std::move(onEmpty));
    _drain.to({.scaleX = 0});
}

void ComboBar::stopDrain() {
    _drain.cancel();
    _barMask->setScaleX(0);
}

void ComboBar::clearComponentData() {
    stopDrain();
    QLComponent::clearComponentData();
}

} // namespace zd
