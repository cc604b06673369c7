#include "zendrill/launcher/buddies/ZDAvatarComponent.h"

#include "common/tools/QLLogger.h"
#include "common/ui/sprites/StaticSpriteComponent.h"
#include "platform/core/Numbers.h"

namespace zd {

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

    const double scale = scaleAmount();
    const auto scaled =
        std::make_shared<BitmapData>(Image(toInt(image->width() * scale), toInt(image->height() * scale)));
    scaled->draw(Bitmap(image), Matrix::scaling(scale, scale));
    _graphicComponent->replaceBitmapData(scaled);
    _graphicComponent->isAnimated = false;
}

} // namespace zd
