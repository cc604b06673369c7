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
    for (const SlimeColor& color : SPLAT_COLOR_ARRAY) ripper->ripMovieClip(color.dropsArt, color.splatDrops);
    addChild(_splatHolder);
    while (_splatCache.size() < NUM_SPLATS_IN_CACHE) {
        const auto drop = adopt(make<SplatComp>(), _splatHolder.get());
        drop->createSplat(ripper);
        drop->setVisible(false);
        _splatCache.push_back(drop);
    }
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
    if (_curSplatIndex > BAKE_ABOVE) bake();
}

void SplatLayer::placeDrop(Point centre, std::string_view color, int radius, double degrees) {
    SplatComp& drop = *_splatCache[_curSplatIndex++];
    drop.chooseRandomSplat(color);
    drop.setPosition(centre + Point{std::cos(toRadians(degrees)), std::sin(toRadians(degrees))} * radius);
    drop.setVisible(true);
}

void SplatLayer::bake() {
    if (!_mergedBitmap) {
        _mergedBitmap = std::make_shared<BitmapData>(Image(screenResX(), screenResY()));
        addChild(make<Bitmap>(_mergedBitmap));
    }
    _mergedBitmap->draw(*_splatHolder);
    for (const auto& drop : _splatCache) drop->setVisible(false);
    _curSplatIndex = 0;
}

} // namespace zd
