/*
 * Runs a screen from setup to clearing. The setup stores the settings, makes the frame cache and
 * attaches listeners; the asset builder then loads the art, and its success event is the signal to
 * build the components. Enabling starts the components and the frame loop, and disabling stops
 * both. Clearing undoes all of this once and for good. The clock and the sound manager are shared
 * instances that exist apart from the view, so its listeners on them have to be removed.
 */
#include "common/ui/base/QLView.h"

#include "common/model/AccomplishmentVO.h"
#include "common/model/BackgroundScaleTool.h"
#include "common/model/LayoutConsts.h"
#include "common/tools/ArrayTool.h"
#include "common/tools/ChunkLoader.h"
#include "common/tools/QLLogger.h"
#include "common/tools/SoundEffectConsts.h"
#include "common/ui/base/AssetBuilder.h"
#include "common/ui/buttons/ButtonComponent.h"
#include "common/ui/sound/SoundManager.h"
#include "common/ui/sprites/StaticSpriteComponent.h"

namespace zd {

void QLView::setFlashVarsVO(const FlashVarsVO& record) {
    if (isCleared()) return;
    // Only the address is kept, so the record must outlive its use by the view.
    flashVarsVO = &record;
    _spriteRipper = std::make_shared<SpriteRipper>();
    soundManager().addEventListener(SoundManager::VOCAL_PLAYLIST_COMPLETE, this, &QLView::onVocalPlaylistComplete);
    // The keyboard manager waits for the stage, so this setup must run before the view is added to
    // it.
    addEventListener(ADDED_TO_STAGE, this, &QLView::createKeyboardManager);
}

void QLView::precacheSoundEffects() {
    constexpr std::pair<std::string_view, std::string_view> SHARED_SOUNDS[] = {
        {SoundEffectConsts::DEFAULT_BUTTON_ROLL_OVER, "assets.soundeffectsbuttons.SFX_ButtonRollOver"},
        {SoundEffectConsts::DEFAULT_BUTTON_CLICK, "assets.soundeffectsbuttons.SFX_ButtonClick"},
        {SoundEffectConsts::POPUP_ALERT, "assets.soundeffectspopups.SFX_PopupAlert"},
        {SoundEffectConsts::POPUP_ERROR, "assets.soundeffectspopups.SFX_PopupError"},
        {SoundEffectConsts::POPUP_SUCCESS, "assets.soundeffectspopups.SFX_PopupSuccess"},
    };
    // The table puts the key first, while the library call takes the linkage name first.
    for (const auto& [key, linkageName] : SHARED_SOUNDS) soundManager().addToSFXLibrary(linkageName, key);
}

void QLView::setupAssetBuilder() {
    if (isCleared()) return;
    if (!assetBuilder)
        return QLLogger::error(
            QLError("assetBuilder is NULL! Make sure override this function in your subclass and set it!"));
    // The listener goes on before the load, because a builder that uses the app's own library
    // answers within that call.
    assetBuilder->addEventListener(AssetBuilder::STORE_CLASS_DEFS_SUCCESSFUL, this,
                                   &QLView::onStoreClassDefsSuccessful);
    assetBuilder->load();
}

void QLView::onStoreClassDefsSuccessful() {
    QLLogger::error(QLError("This function needs to be overridden!"));
}

void QLView::clearAssetBuilder() {
    if (!assetBuilder) return;
    // Listeners go first, so that nothing the builder sends while stopping reaches this view. The
    // builder itself is kept.
    assetBuilder->removeEventListeners(this);
    assetBuilder->clearAssetBuilder();
}

void QLView::enable() {
    if (isCleared()) return;
    // Components are enabled before frames arrive, and disable takes the opposite order, so the
    // loop does not run over a half-enabled list.
    enableComponents();
    enableViewLoop();
}

void QLView::disable() {
    // This works on a cleared view too, since clearing sets its mark before it comes here.
    disableViewLoop();
    disableComponents();
}

void QLView::deactivate() {
    if (isCleared()) return;
    disable();
    // Unlike plain disabling, this also silences the shared sound manager, so it must be paired
    // with reactivate and not with enable.
    soundManager().deactivate();
}

void QLView::reactivate() {
    if (isCleared()) return;
    enable();
    soundManager().reactivate();
}

void QLView::enableViewLoop() {
    if (!isCleared()) Clock::getInstance().addEventListener(Clock::ENTER_FRAME, this, &QLView::viewEnterFrameLoop);
}

void QLView::disableViewLoop() {
    Clock::getInstance().removeEventListener(Clock::ENTER_FRAME, this, &QLView::viewEnterFrameLoop);
}

void QLView::clearViewData() {
    if (isCleared()) return;
    // Marking first makes enabling, adopting and sending do nothing during the steps below, and a
    // second call returns at once.
    markCleared();
    ChunkLoader::cancel(*this);
    _stageTween.cancel();
    // This also stops the frame loop, and it precedes the destruction of the ripper from which the
    // components were set up.
    clearComponents();
    if (_spriteRipper) _spriteRipper->destroySpriteRipper();
    clearSoundManager();
    clearKeyboardManager();
    clearAssetBuilder();
    removeEventListeners(this);
    // What the callbacks hold goes with the view's clearing, not with the view.
    _onPlaylistComplete = nullptr;
    keyboardReturnFunc = nullptr;
    if (backgroundAsset) backgroundAsset->setBitmapData(nullptr);
    removeChildren();
}

void QLView::clearComponents() {
    // On a view that lives on, this leaves the loop stopped, so enable must be called again once
    // new components are in place.
    disable();
    clearListed();
}

void QLView::clearSoundManager() {
    // The view's listeners are removed in any case, but the shared manager itself is cleared only
    // by a view that is allowed to.
    soundManager().removeEventListeners(this);
    if (_allowedToClearSoundManager) soundManager().clearSoundManager();
}

void QLView::createBackground(const Art& art, bool isIpad1) {
    if (isCleared()) return;
    if (!art.clip) return QLLogger::error(QLError("backgroundAssetClass is NULL!"));
    // The background lands on top of the children already there, so it has to be created before
    // whatever should show over it.
    backgroundAsset = addChild(BackgroundScaleTool::createBackground(art.clip, getStageWidth(), getStageHeight(),
                                                                     LayoutConsts::ORIG_ARTWORK_X_RES,
                                                                     LayoutConsts::ORIG_ARTWORK_Y_RES, isIpad1));
}

std::shared_ptr<ButtonComponent> QLView::createButton(std::string_view title, const Art& art, double x, double y,
                                                      bool requiresLockedState, bool requiresDeactivatedState) {
    // The view's own ripper is used, so setFlashVarsVO must have run before.
    return adopt(
        buildButton(_spriteRipper, title, art, translatePoint(x, y), requiresLockedState, requiresDeactivatedState));
}

std::shared_ptr<StaticSpriteComponent> QLView::createStaticSprite(std::string_view title, const Art& art, double x,
                                                                  double y) {
    return adopt(buildStaticSprite(_spriteRipper, title, art, translatePoint(x, y)));
}

std::string_view QLView::chooseRandomAsset(const std::vector<std::string_view>& linkageNames) {
    // The list must not be empty, since value() counts on a choice having been made.
    return ArrayTool::chooseRandomElement(linkageNames).value();
}

void QLView::sendEvent(std::string_view name) {
    if (!isCleared()) dispatchEvent(Event::bubbling(name));
}

void QLView::addToAccomplishmentsAr(std::string_view type, std::string_view value) {
    // There is no check for a cleared view: the record is shared and takes entries even then.
    AccomplishmentVO::getInstance().addAccomplishment(type, value);
}

void QLView::sendAccomplishmentEvent(std::string_view name, std::optional<std::string_view> type) {
    if (isCleared()) return;
    // When the record makes no event for the type, nothing is sent.
    if (auto event = AccomplishmentVO::getInstance().makeEvent(name, type)) dispatchEvent(*event);
}

void QLView::addToVocalPlaylist(const SoundPtr& sound) {
    if (!sound || isCleared()) return;
    // Adding a sound drops the callback of the earlier playlist, so a new callback must be set
    // after the last sound has been added.
    _onPlaylistComplete = nullptr;
    soundManager().addToVocalPlaylist(sound);
}

void QLView::startPlayingVocalPlaylist() {
    soundManager().startPlayingVocalPlaylist();
}

void QLView::stopPlayingVocalPlaylist() {
    soundManager().stopPlayingVocalPlaylist();
}

void QLView::clearAllSoundEffectPlayers() {
    soundManager().clearAllSoundEffectPlayers();
}

void QLView::onVocalPlaylistComplete() {
    // The callback runs from a copy, because it may add sounds or clear the view, and either would
    // destroy the stored function while it is running.
    if (const auto callback = _onPlaylistComplete; callback && !isCleared()) callback();
}

} // namespace zd
