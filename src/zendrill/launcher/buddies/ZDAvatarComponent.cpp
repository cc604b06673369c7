#include "zendrill/launcher/buddies/ZDAvatarComponent.h"

#include "common/tools/QLLogger.h"
#include "common/ui/sprites/StaticSpriteComponent.h"
#include "platform/core/Numbers.h"
#include "zendrill/model/ZDAvatarVO.h"

#include <algorithm>

namespace zd {
namespace {

/// The server's picture at the device scale, without smoothing: each of its pixels becomes a block of whole pixels,
/// so that on a large screen the face stays sharp rather than blurred.
Image enlarged(const Image& picture, double scale) {
    Image result(toInt(picture.width() * scale), toInt(picture.height() * scale));
    for (int y = 0; y < result.height(); ++y) {
        const int fromY = std::min(toInt((y + 0.5) / scale), picture.height() - 1);
        for (int x = 0; x < result.width(); ++x)
            result.at(x, y) = picture.at(std::min(toInt((x + 0.5) / scale), picture.width() - 1), fromY);
    }
    return result;
}

/// A picture no larger than the frame is in design pixels. A larger one has been reduced on arrival to the frame's size
/// on this screen, and must not be enlarged again; fitting it makes sure of its size whatever reduced it.
Image framed(const Image& picture, double scale) {
    constexpr int SIDE = ZDAvatarVO::FRAME_SIDE;
    if (picture.width() <= SIDE && picture.height() <= SIDE) return enlarged(picture, scale);
    const int frame = roundToInt(SIDE * scale);
    return picture.fittedWithin(frame, frame);
}

} // namespace

void ZDAvatarComponent::setupAvatarComponent(const SpriteRipperPtr& ripper) {
    const auto backing = adopt(make<StaticSpriteComponent>());
    backing->setupStaticSpriteComponent(ripper, BACKING_ASSET);
    _graphicComponent = adopt(make<AnimatedSpriteComponent>());
    _graphicComponent->setupAnimatedSpriteComponent(ripper, GRAPHIC_ASSET);
    _spinner = adopt(make<SpinnerComponent>(), _graphicComponent.get());
    _spinner->setupSpinnerComponent(ripper, Point{backing->width(), backing->height()} / 2,
                                    SpinnerComponent::SPINNER_ASSET_WHITE, false, true);
}

void ZDAvatarComponent::updateGraphicBitmapData(const BitmapDataPtr& image) {
    if (!_graphicComponent || isCleared())
        return QLLogger::error(QLError("Tried to update ZDAvatar graphic, but graphicComponent is null!"));
    clearSingleComponent(_spinner, true);
    _graphicComponent->isAnimated = false;
    if (!image) return _graphicComponent->overrideCurAnimFrame(0);

    _graphicComponent->replaceBitmapData(std::make_shared<BitmapData>(framed(image->image(), scaleAmount())));
}

} // namespace zd
