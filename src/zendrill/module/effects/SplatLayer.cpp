#include "zendrill/module/effects/SplatLayer.h"

#include "common/tools/MathTools.h"
#include "platform/core/Numbers.h"
#include "zendrill/module/board/Tile.h"

namespace zd {
namespace {

constexpr int MIN_BURST = 5;
constexpr int MAX_BURST = 10;
/// Up to this many drops on show, there are enough left for two more bursts.
constexpr size_t BAKE_ABOVE = SplatLayer::NUM_SPLATS_IN_CACHE - 2 * MAX_BURST;

/// In design pixels.
constexpr int INNER_RADIUS = 50;
constexpr int RING_RADIUS = 120;
constexpr int SPRAY_DEGREES = 20;

} // namespace

SplatLayer::SplatLayer(const SpriteRipperPtr& ripper) {
    setMouseEnabled(false);
    setMouseChildren(false);
    for (const SlimeColor& color : SPLAT_COLOR_ARRAY) {
        const std::string drops(color.splatDrops);
        ripper->ripMovieClip(color.dropsArt, drops);
        // A drop takes any shape of its tile's colour, and is baked from its pixels.
        ripper->expectSequence(drops);
        for (const FrameObject& shape : ripper->getAnimArBySequenceName(drops))
            ripper->getFrameBitmapDataByIndex(shape.frameIndex())->keepPixels();
    }
    addChild(_splatHolder);
    addChild(_mergedBitmap);
    while (_splatCache.size() < NUM_SPLATS_IN_CACHE) {
        const auto drop = adopt(make<SplatComp>(), _splatHolder.get());
        drop->createSplat(ripper);
        drop->setVisible(false);
        _splatCache.push_back(drop);
    }
}

void SplatLayer::clearComponentData() {
    QLComponent::clearComponentData();
    removeChildren();
}

void SplatLayer::makeSplats(Point centre, std::string_view color, const Tile& flownTile) {
    if (isCleared()) return;
    const int innerRadius = toInt(INNER_RADIUS * scaleAmount());
    for (int left = MathTools::randomNumber(MIN_BURST, MAX_BURST); left > 0; --left) {
        const int radius = MathTools::randomNumber(innerRadius, flownTile.distance() / 3);
        placeDrop(centre, color, radius,
                  flownTile.direction() + MathTools::randomNumber(-SPRAY_DEGREES, SPRAY_DEGREES));
    }
    for (int left = MathTools::randomNumber(MIN_BURST, MAX_BURST); left > 0; --left) {
        const int radius = MathTools::randomNumber(innerRadius, toInt(RING_RADIUS * scaleAmount()));
        placeDrop(centre, color, radius, MathTools::randomNumber(0, 360));
    }
    if (_curSplatIndex <= BAKE_ABOVE) return;
    _curSplatIndex = _nextToBake = 0;
    bakeAfterFrame();
}

void SplatLayer::placeDrop(Point centre, std::string_view color, int radius, double degrees) {
    // Quick taps can catch up with the baking.
    if (_curSplatIndex == _nextToBake) bakeNext();
    SplatComp& drop = *_splatCache[_curSplatIndex++];
    drop.chooseRandomSplat(color);
    drop.setPosition(centre + Point{std::cos(toRadians(degrees)), std::sin(toRadians(degrees))} * radius);
    drop.setVisible(true);
}

void SplatLayer::bakeAfterFrame() {
    // Baking a drop costs a third of a quiet frame's work, so one is baked after each frame has been shown; the cache
    // is baked within two seconds, long before play fills it again.
    if (std::exchange(_bakeQueued, true)) return;
    Clock::getInstance().callAfterFrame(this, [this] {
        _bakeQueued = false;
        // Quick taps may have caught up with the baking meanwhile.
        if (isCleared() || _nextToBake == NUM_SPLATS_IN_CACHE) return;
        bakeNext();
        if (_nextToBake < NUM_SPLATS_IN_CACHE) bakeAfterFrame();
    });
}

void SplatLayer::bakeNext() {
    SplatComp& drop = *_splatCache[_nextToBake++];
    if (drop.visible()) _mergedBitmap->merge(drop);
    drop.setVisible(false);
}

} // namespace zd
