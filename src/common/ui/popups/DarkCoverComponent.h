#pragma once

#include "common/ui/sprites/StaticSpriteComponent.h"

namespace zd {

/// Dims the screen beneath a popup and takes the presses that miss the popup's controls. It is hidden until `showMe`.
class DarkCoverComponent : public StaticSpriteComponent {
public:
    /// The plain bubbling event of a press.
    static constexpr std::string_view SHAKE_THE_POPUP = "DarkCoverComponent.ShakeThePopup";
    /// The owner rips the art under this frame name before it sets the cover up.
    static constexpr std::string_view DARK_COVER = "DarkCoverComponent.darkCoverAssetFrameName";
    static constexpr std::string_view DARK_COVER_ASSET = "assets.popups.DarkCoverAsset";
    static constexpr double UNTRANSLATED_X_POS = -128;
    static constexpr double UNTRANSLATED_Y_POS = 0;

    DarkCoverComponent() { setVisible(false); }

    void setupDarkCoverComponent(const SpriteRipperPtr& ripper, std::string_view frameName = DARK_COVER,
                                 double x = UNTRANSLATED_X_POS, double y = UNTRANSLATED_Y_POS,
                                 bool nudgeIsRequired = true);
    void showMe();
    void hideMe();

    void enableMe() override;
    void disableMe() override;
};

} // namespace zd
