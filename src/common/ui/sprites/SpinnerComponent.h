#pragma once

#include "common/ui/sprites/AnimatedSpriteComponent.h"

namespace zd {

/// The busy indicator. While enabled it loops its art and turns about its origin, which is the art's centre.
class SpinnerComponent : public AnimatedSpriteComponent {
public:
    /// A view with several spinners rips the art once, under this name.
    static constexpr std::string_view SPINNER_DEFAULT = "SpinnerDefault";
    static constexpr std::string_view SPINNER_ASSET_BLACK = "spinnerAssetBlack";
    static constexpr std::string_view SPINNER_ASSET_WHITE = "spinnerAssetWhite";
    static constexpr std::string_view BLACK_ART = "assets.spinner.SpinnerBlackAsset";
    static constexpr std::string_view WHITE_ART = "assets.spinner.SpinnerWhiteAsset";

    void setupSpinnerComponent(const SpriteRipperPtr& ripper, std::optional<Point> position = std::nullopt,
                               std::string_view spinnerAssetName = SPINNER_ASSET_BLACK,
                               bool needsToFollowTheMouse = false, bool hasAssetBeenRippedYet = false);

    void enableMe() override;
    /// For a spinner that follows the pointer. This one stays where it was put.
    virtual void startFollowingMouse() {}

private:
    void moveLoop() override;

    bool _needsToFollowTheMouse = false;
};

} // namespace zd
