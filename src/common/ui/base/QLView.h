#pragma once

#include "common/ui/base/QLComponent.h"
#include "platform/audio/Sound.h"
#include "platform/display/Bitmap.h"
#include "platform/display/InputEvents.h"

namespace zd {

class AssetBuilder;
class CustomEvent;
class IInputTextComponent;
class InputTextEvent;
class KeyboardManager;

/// What every view honours.
class IQLView {
public:
    virtual ~IQLView() = default;

    virtual void clearViewData() = 0;
};

/// The base of every screen and popup. It owns its components, the cache into which all their art is ripped, and the
/// loop that animates them. Its owner calls `setFlashVarsVO`, then the view's own set-up, and in the end clears it.
///
/// It also feeds typing to the text-engine input field selected inside it, and slides up above the on-screen keyboard.
/// Tab moves the focus only among its own fields.
class QLView : public ComponentOwner, public IQLView {
public:
    QLView() { setTabGroup(true); }

    static constexpr std::string_view SUPER_VIEW_EVENT_ID = "QuorlaneView.";
    /// A CustomEvent whose body is the selected field's InputTextEvent.
    static constexpr std::string_view SHOW_KEYBOARD = "QuorlaneView.showKeyboard";
    static constexpr std::string_view HIDE_KEYBOARD = "QuorlaneView.hideKeyboard";

    /// A screen's VIEW_NAME, by which its root's mediator picks a mediator for it.
    virtual std::string_view viewName() const { return {}; }

    void setFlashVarsVO(const FlashVarsVO& record);
    static void precacheSoundEffects();
    /// Loads `assetBuilder`. `onStoreClassDefsSuccessful` runs once the art is there.
    void setupAssetBuilder();

    virtual void enable();
    virtual void disable();
    /// Disabling and enabling, together with all the sounds.
    virtual void deactivate();
    virtual void reactivate();
    virtual void setToOfflineMode() {}
    virtual void setToOnlineMode() {}

    void clearViewData() override;

    void sendEvent(std::string_view name);
    static void addToAccomplishmentsAr(std::string_view type, std::string_view value);
    void sendAccomplishmentEvent(std::string_view name, std::optional<std::string_view> type = {});

    /// Queuing a sound drops the callback, so set that last.
    void addToVocalPlaylist(const SoundPtr& sound);
    void setVocalPlaylistCompleteFunc(std::function<void()> callback) { _onPlaylistComplete = std::move(callback); }
    static void startPlayingVocalPlaylist();
    static void stopPlayingVocalPlaylist();
    static void clearAllSoundEffectPlayers();

    void appendCharacterToCurInputTextComponent(std::string_view character);
    void deleteLastCharacterFromCurInputTextComponent();
    void keyboardReturnPressed();
    void hideKeyboard() { sendEvent(HIDE_KEYBOARD); }
    bool isKeyDown(uint32_t keyCode) const;
    bool isKeyUp(uint32_t keyCode) const { return !isKeyDown(keyCode); }

    double scaledKeyboardHeight() const;
    /// Slides so that this height is in the middle of what the keyboard leaves free.
    void centreOnText(double relativeY);
    void slideTo(double y);
    /// Lets the player drag the view up and down.
    void enableSliding();
    void disableSliding();
    void closingKeyboard();
    void onKeyboardClosed();

    /// A screen that gets its art from a builder sets this before its mediator is registered.
    std::shared_ptr<AssetBuilder> assetBuilder;

protected:
    /// Such a screen builds itself here.
    virtual void onStoreClassDefsSuccessful();

    virtual void enableComponents() { enableListed(); }
    virtual void disableComponents() { disableListed(); }
    void enableViewLoop();
    void disableViewLoop();
    virtual void viewEnterFrameLoop() { animateListed(); }
    /// Disables the view, and clears and removes its components.
    void clearComponents();
    virtual void clearSoundManager();

    /// These put what they make on top. Positions are in design coordinates, and a button is named after its title.
    void createBackground(const Art& art, bool isIpad1 = false);
    virtual std::shared_ptr<ButtonComponent> createButton(std::string_view title, const Art& art, double x = 0,
                                                          double y = 0, bool requiresLockedState = false,
                                                          bool requiresDeactivatedState = false);
    virtual std::shared_ptr<StaticSpriteComponent> createStaticSprite(std::string_view title, const Art& art,
                                                                      double x = 0, double y = 0);
    static std::string_view chooseRandomAsset(const std::vector<std::string_view>& linkageNames);

    void enableKeyboardManager();
    void disableKeyboardManager();
    /// What Return does while `keyboardReturnFunc` is not set.
    virtual void defaultKeyboardReturnFunc();

    const FlashVarsVO* flashVarsVO = &FlashVarsVO::getInstance();
    std::shared_ptr<Bitmap> backgroundAsset;
    std::function<void()> keyboardReturnFunc;
    /// False in a view that must leave the sounds of the screen beneath it alone.
    bool _allowedToClearSoundManager = true;
    bool _allowMouseControlledStageSliding = true;

private:
    void clearAssetBuilder();
    void onVocalPlaylistComplete();

    void createKeyboardManager();
    void clearKeyboardManager();
    void onInputTextSelected(InputTextEvent& event);
    void onInputTextDeselected(InputTextEvent& event);
    void onKeyboardManagerKeyDown(CustomEvent& event);
    void onKeyboardManagerKeyUp(CustomEvent& event);
    IInputTextComponent* enabledField() const;

    double withinSlideRange(double y) const;
    void startDrag(PointerEvent& event);
    void drag(PointerEvent& event);
    void endDrag();

    std::function<void()> _onPlaylistComplete;
    std::shared_ptr<KeyboardManager> _keyboardManager;
    Weak<IInputTextComponent> _curInputTextComponent;
    Tween _stageTween{*this, Seconds(0.5)};
    /// How far below the view's top the pointer holds it.
    int _dragGrip = 0;
};

} // namespace zd
