#pragma once

#include "common/ui/sprites/SpinnerComponent.h"

namespace zd {

/// A player's picture in its frame, with a moving placeholder until the picture arrives.
class ZDAvatarComponent : public QLComponent {
public:
    static constexpr std::string_view BACKING_ASSET = "ZDAvatarComponent.backingAsset";
    static constexpr std::string_view GRAPHIC_ASSET = "ZDAvatarComponent.graphicAsset";

    ZDAvatarComponent() { isAnimated = true; }

    /// The ripper must hold both assets and the spinner.
    void setupAvatarComponent(const SpriteRipperPtr& ripper);
    /// The image's pixels are design pixels. One larger than the frame is fitted to the frame. Without one, the frame
    /// stays empty and still, as there is no picture to wait for.
    void updateGraphicBitmapData(const BitmapDataPtr& image);

private:
    std::shared_ptr<AnimatedSpriteComponent> _graphicComponent;
    std::shared_ptr<SpinnerComponent> _spinner;
};

} // namespace zd
