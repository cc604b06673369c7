#include "zendrill/module/effects/SplatLayer.h"

#include "common/tools/MathTools.h"
#include "platform/core/Numbers.h"
#include "zendrill/module/board/Tile.h"

namespace zd {
namespace {

constexpr int MIN_BURST = 5;
constexpr int MAX_BURST = 10;
/// Past this index, there are not enough drops left for two more bursts, and the next begins again at the first.
constexpr size_t START_AGAIN_ABOVE = SplatLayer::NUM_SPLATS_IN_CACHE - 2 * MAX_BURST;
/// Baking a drop costs a third of a quiet frame's work, and a drop on show costs as much each frame as it is drawn,
/// turned; so a burst is baked within a few frames, in the time that they leave over.
constexpr int BAKES_AFTER_FRAME = 5;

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
    bakeAfterFrame();
    if (_curSplatIndex > START_AGAIN_ABOVE) _curSplatIndex = 0;
}

void SplatLayer::placeDrop(Point centre, std::string_view color, int radius, double degrees) {
    SplatComp& drop = *_splatCache[_curSplatIndex++];
    // Quick taps can catch up with the baking.
    while (drop.visible()) bakeNext();
    drop.chooseRandomSplat(color);
    drop.setPosition(centre + Point{std::cos(toRadians(degrees)), std::sin(toRadians(degrees))} * radius);
    drop.setVisible(true);
    ++_dropsOnShow;
}

void SplatLayer::bakeAfterFrame() {
    if (std::exchange(_bakeQueued, true)) return;
    Clock::getInstance().callAfterFrame(this, [this] {
        _bakeQueued = false;
        if (isCleared()) return;
        for (int baked = 0; baked < BAKES_AFTER_FRAME && _dropsOnShow > 0;) baked += bakeNext();
        if (_dropsOnShow > 0) bakeAfterFrame();
    });
}

bool SplatLayer::bakeNext() {
    // Drops are baked in the order in which they were shown, going round the cache; those not shown are passed over.
    SplatComp& drop = *_splatCache[_nextToBake];
    _nextToBake = (_nextToBake + 1) % NUM_SPLATS_IN_CACHE;
    if (!drop.visible()) return false;
    _mergedBitmap->merge(drop);
    drop.setVisible(false);
    --_dropsOnShow;
    return true;
}

} // namespace zd
