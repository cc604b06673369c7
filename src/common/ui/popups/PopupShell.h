#pragma once

#include "common/ui/base/QLView.h"
#include "common/ui/buttons/ButtonComponent.h"
#include "common/ui/popups/DarkCoverComponent.h"

namespace zd {

/// The base of every popup: a centred backing that carries the popup's parts, over a dark cover on which a press
/// shakes the backing. Its owner calls `setFlashVarsVO` and `setupMe`, and then shows it. Clearing it stops no sound.
/// Once it is both set up and shown, its first field that is enabled and in sight has the focus, except on a tablet.
class PopupShell : public QLView {
public:
    /// One leg of the shake.
    static constexpr Seconds TW_DUR{0.05};
    static constexpr std::string_view BACKING_ASSET_FRAME_NAME = "backingAssetFrameName";

    PopupShell() { _allowedToClearSoundManager = false; }

    virtual void setupMe();
    /// Before or after the set-up. A transparent cover still takes presses.
    void setDarkCoverShouldBeZeroAlpha(bool zeroAlpha);
    void shakeMe();
    /// Sends PopupEvent::REMOVE_ME. A repeated call does nothing.
    void clearViewData() override;

protected:
    /// Makes the cover and the backing. An override calls this first, and then adds its parts.
    virtual void buildStage();
    /// An override calls `PopupShell::createBacking` with art of its own, or else leaves the popup without a backing.
    virtual void createBacking() { createBacking("assets.popups.BackingAsset"); }
    void createBacking(const Art& art);
    /// Takes the backing's present place as the one at which a shake starts and ends.
    void setShakeTweenDestX();

    /// These put what they make on the backing, at a design point counted from the backing's origin.
    std::shared_ptr<ButtonComponent> createButton(std::string_view title, const Art& art, double x = 0, double y = 0,
                                                  bool requiresLockedState = false,
                                                  bool requiresDeactivatedState = false) override;
    std::shared_ptr<StaticSpriteComponent> createStaticSprite(std::string_view title, const Art& art, double x = 0,
                                                              double y = 0) override;

    void enableComponents() override;
    void disableComponents() override;
    /// The event's target is a button anywhere inside the popup.
    virtual void onButtonClick(Event&) {}
    virtual void onButtonRollOver(Event&) {}

    /// Sends PopupEvent::CLOSE_CLICK and clears the popup.
    virtual void closePopup();
    void sendPopupEvent(std::string_view name, Body body = {});

    std::shared_ptr<DarkCoverComponent> darkCoverComponent;
    std::shared_ptr<StaticSpriteComponent> backingComponent;
    /// The backing's resting place.
    double scaledDefaultX = 0;
    double scaledDefaultY = 0;

private:
    void createDarkCover();
    void onAddedToStage();
    void focusFirstField();

    bool _darkCoverShouldBeZeroAlpha = false;
    double _shakeTweenDestX = 0;
    std::optional<Tween> _shakeTween;
};

} // namespace zd
