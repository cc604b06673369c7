#include "zendrill/launcher/buddies/ZDAvatarComponent.h"

#include "common/tools/QLLogger.h"
#include "common/ui/sprites/StaticSpriteComponent.h"
#include "platform/core/Numbers.h"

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

    _graphicComponent->replaceBitmapData(std::make_shared<BitmapData>(enlarged(image->image(), scaleAmount())));
    _graphicComponent->isAnimated = false;
}

} // namespace zd
