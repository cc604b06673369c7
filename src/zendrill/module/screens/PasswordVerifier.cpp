/*
 * Checks a code that is tapped in on a keypad of letter tiles. The constructor builds the keypad
 * hidden, setupDarkCover puts the cover behind it, and verify shows both and stores the callbacks.
 * Each tap then goes through onTileTap, which compares the letters so far with the start of the
 * admin code.
 */
#include "zendrill/module/screens/PasswordVerifier.h"

#include "common/ui/layout/HBox.h"
#include "common/ui/layout/QLAlignment.h"
#include "common/ui/layout/VBox.h"
#include "platform/display/InputEvents.h"
#include "zendrill/model/ZDConfig.h"

namespace zd {
namespace {

constexpr std::string_view KEYPAD_ROWS[] = {"FEED", "ME", "WORDS"};
constexpr int TILE_SPACING = 10;
constexpr int ROW_SPACING = 40;

} // namespace

PasswordVerifier::PasswordVerifier(const SpriteRipperPtr& ripper) {
    setVisible(false);
    ripper->ripSprite(DarkCoverComponent::DARK_COVER_ASSET, DarkCoverComponent::DARK_COVER);
    _darkCoverComponent->setupDarkCoverComponent(ripper);

    const auto keypad = adopt(make<VBox>(ROW_SPACING));
    for (const std::string_view letters : KEYPAD_ROWS) keypad->addComponent(createRow(ripper, letters));
    keypad->applyStyle(QLAlignment::ALIGN_CENTRE_HORIZONTAL);
}

ComponentPtr PasswordVerifier::createRow(const SpriteRipperPtr& ripper, std::string_view letters) {
    const auto row = make<HBox>(TILE_SPACING);
    for (const char letter : letters) {
        const std::string sequenceName = std::string("END_TILE_") + letter;
        // Letters recur in the rows, E three times and D twice, so a clip that is already in the
        // ripper is used again.
        if (!ripper->doesAnimSequenceExist(sequenceName))
            ripper->ripMovieClip(std::string("assets.zendrill.monsters.Tile") + letter, sequenceName);
        const auto tile = make<PasswordTile>(letter);
        tile->setupAnimatedSpriteComponent(ripper, sequenceName);
        tile->addEventListener(PointerEvent::CLICK, this, &PasswordVerifier::onTileTap);
        row->addComponent(tile);
    }
    return row;
}

void PasswordVerifier::setupDarkCover() {
    // Index 0 puts the cover beneath the keypad, which was adopted earlier.
    addChildAt(_darkCoverComponent, 0);
    _darkCoverComponent->showMe();
    // Undoes the lock's own offset: with the lock at (300, 200) the cover goes to (-300, -200),
    // its parent's origin.
    _darkCoverComponent->setPosition({-x(), -y()});
    // The cover was not adopted, so it is listed by hand.
    componentsAr.push_back(_darkCoverComponent);
}

void PasswordVerifier::verify(Callback onSuccess, Callback onFail) {
    if (isCleared()) return;
    _sequence.clear();
    setVisible(true);
    _onSuccess = std::move(onSuccess);
    _onFail = std::move(onFail);
}

void PasswordVerifier::onTileTap(Event& event) {
    _sequence += event.targetAs<PasswordTile>()->letter;
    const std::string& password = ZDConfig::getInstance().adminCode;
    // The entry has to be a prefix of the code after each tap. A wrong letter drops the whole
    // entry, and only another verify opens the lock again.
    if (!password.starts_with(_sequence)) {
        _sequence.clear();
        setVisible(false);
        return;
    }
    // A copy runs, because the callback may clear the lock.
    if (const Callback callback = _sequence == password ? _onSuccess : _onFail) callback();
}

void PasswordVerifier::clearComponentData() {
    // The callbacks may hold on to the screen that opened the lock, so they are let go here.
    _onSuccess = _onFail = nullptr;
    QLComponent::clearComponentData();
}

} // namespace zd
