/*
 * Builds a message popup whose type string decides its sound, icon and buttons, then reports the
 * button pressed as a popup event. buildStage runs the base's building first, then adds the parts
 * of the type and the message to the backing. Buttons are kept in one member per kind, and
 * onButtonClick finds out which was pressed by comparing the event's target with those members.
 * Most presses also clear the popup, while a press for file details leaves it up. A subclass can
 * override onButtonClick to send events of its own, as the no-connection popup does.
 */
#include "common/ui/popups/NotificationPopupView.h"

#include "common/tools/FontSizeTool.h"
#include "common/tools/PopupEvent.h"
#include "common/tools/QLLogger.h"
#include "common/tools/StringTool.h"
#include "common/ui/sound/SoundManager.h"
#include "common/ui/sprites/SpinnerComponent.h"
#include "common/ui/text/FteLineComponent.h"
#include "common/ui/text/FteTextComponent.h"
#include "platform/core/Utf8.h"

namespace zd {
namespace {

// Design coordinates on the backing, but the spinner's, which are on the icon.
constexpr double ICON_X_POS = 305;
constexpr double ICON_Y_POS = 39;
constexpr Point SPINNER_POS{35, 35};
constexpr double BTN_Y_POS = 253;
constexpr Point TEXT_POS{119, 115};
constexpr double MAX_TEXT_WIDTH = 440;
constexpr double MAX_TEXT_HEIGHT = 130;

// Each pair sets a message length against a font size, so longer messages get smaller type and
// keep to the same area.
int fontSizeFor(std::string_view message) {
    return FontSizeTool::chooseFontSize(StringTool::length(message), {{109, 24}, {168, 20}, {250, 16}, {660, 14}});
}

/// A text block ends at a word that is wider than its lines, as a file's address can be, so such a word gets spaces.
std::string withLongWordsBroken(std::string_view message, std::string_view font, int fontSize) {
    // Words of up to this many characters need no measuring.
    constexpr size_t ALWAYS_FITS = 15;
    // Collects the whole text with the added spaces, while the word below holds only the
    // characters since the last break.
    std::u32string broken;
    std::u32string word;
    // Works on whole characters rather than UTF-8 bytes, so that a space never lands inside a
    // character of several bytes.
    for (const char32_t character : decodeUtf8(message)) {
        word += character;
        if (character == ' ' || character == '\n') {
            word.clear();
        } else if (word.size() > ALWAYS_FITS &&
                   !make<FteLineComponent>(0, MAX_TEXT_WIDTH)->addWordToLine(encodeUtf8(word), fontSize, font)) {
            // The word measured already includes this character, so the space goes before it and
            // the character starts the next piece. If 20 characters of a 30-character word fit,
            // the 21st fails, and the word becomes pieces of 20 and 10.
            broken += ' ';
            word = character;
        }
        broken += character;
    }
    return encodeUtf8(broken);
}

} // namespace

void NotificationPopupView::buildStage() {
    // Has to come first, as the icon and the text are attached to the backing.
    PopupShell::buildStage();
    createPartsOfType();
    updateMessage();
}

// A type that matches no branch gets no sound, icon or button, and only its message is shown. The
// signing-in, internet-detection and non-closeable types have no button either, so the user cannot
// dismiss them from here.
void NotificationPopupView::createPartsOfType() {
    if (_popupType == POPUP_TYPE_ERROR) {
        soundManager().playSFX(SoundEffectConsts::POPUP_ERROR);
        createErrorIcon();
        createOkBtn(BTN_1_OF_1);
    } else if (_popupType == POPUP_TYPE_RETRY_ERROR) {
        soundManager().playSFX(SoundEffectConsts::POPUP_ERROR);
        createErrorIcon();
        createRetryBtn(BTN_1_OF_2);
        createOkBtn(BTN_2_OF_2);
    } else if (_popupType == POPUP_TYPE_ALERT) {
        soundManager().playSFX(SoundEffectConsts::POPUP_ALERT);
        createAlertIcon();
        createOkBtn(BTN_1_OF_1);
    } else if (_popupType == POPUP_TYPE_SUCCESS) {
        soundManager().playSFX(SoundEffectConsts::POPUP_SUCCESS);
        createSuccessIcon();
        createOkBtn(BTN_1_OF_1);
    } else if (_popupType == POPUP_TYPE_QUERY) {
        soundManager().playSFX(SoundEffectConsts::POPUP_ALERT);
        createQueryIcon();
        createYesBtn(BTN_1_OF_2);
        createNoBtn(BTN_2_OF_2);
    } else if (_popupType == POPUP_TYPE_TIP) {
        createTipIcon();
        createOkBtn(BTN_1_OF_1);
    } else if (_popupType == POPUP_TYPE_SAVING) {
        createSavingIcon();
        createCancelBtn(BTN_1_OF_1);
    } else if (_popupType == POPUP_TYPE_MISSING_FILE) {
        createErrorIcon();
        createFileDetailsBtn(BTN_1_OF_2);
        createCancelBtn(BTN_2_OF_2);
    } else if (_popupType == POPUP_TYPE_SIGNING_IN) {
        createSigningInIcon();
    } else if (_popupType == POPUP_TYPE_NO_CONNECTION) {
        soundManager().playSFX(SoundEffectConsts::POPUP_ERROR);
        createErrorIcon();
        // Retry stands in the middle when alone and moves to the left slot when Logout joins it.
        // The flag is read only at this point, so it has to be set before the stage is built; the
        // no-connection popup does so in its constructor.
        createRetryBtn(_noConnectionPopupRequiresLogoutBtn ? BTN_1_OF_2 : BTN_1_OF_1);
        if (_noConnectionPopupRequiresLogoutBtn) createLogoutBtn(BTN_2_OF_2);
    } else if (_popupType == POPUP_TYPE_INTERNET_DETECTION) {
        createSavingIcon();
    } else if (_popupType == POPUP_TYPE_NON_CLOSEABLE) {
        soundManager().playSFX(SoundEffectConsts::POPUP_ALERT);
        createAlertIcon();
    }
}

void NotificationPopupView::createAlertIcon() {
    createNewIcon("assets.popups.AlertIconAsset_Default", "AlertIconDefault");
}

void NotificationPopupView::createErrorIcon() {
    createNewIcon("assets.popups.ErrorIconAsset_Default", "ErrorIconDefault");
}

void NotificationPopupView::createSuccessIcon() {
    createNewIcon("assets.popups.SuccessIconAsset_Default", "SuccessIconDefault");
}

void NotificationPopupView::createQueryIcon() {
    createNewIcon("assets.popups.QueryIconAsset_Default", "QueryIconDefault");
}

void NotificationPopupView::createTipIcon() {
    createNewIcon("assets.popups.TipIconAsset_Default", "TipIconDefault");
}

void NotificationPopupView::createSavingIcon() {
    createNewIcon("assets.popups.SavingIconAsset_Default", "SavingIconDefault");
}

void NotificationPopupView::createSigningInIcon() {
    createNewIcon("assets.popups.SigningInIconAsset_Default", "SigningInIconDefault");
    // The spinner is a child of the icon, so the icon has to exist by now.
    createNewWhiteSpinner();
}

void NotificationPopupView::createNewIcon(const Art& art, std::string_view sequenceName) {
    // Rips the art under the sequence name first, because the icon is then set up from the same
    // ripper by that name.
    _spriteRipper->ripMovieClip(art, sequenceName);
    _iconComponent = adopt(make<AnimatedSpriteComponent>(), backingComponent.get());
    _iconComponent->setupAnimatedSpriteComponent(_spriteRipper, sequenceName,
                                                 translatePoint(ICON_X_POS, ICON_Y_POS, false));
}

void NotificationPopupView::createNewWhiteSpinner() {
    const auto spinner = adopt(make<SpinnerComponent>(), _iconComponent.get());
    // Only scaled, not translated, because the point is relative to the icon: 35 at a scale of 1.5
    // is 52.5.
    spinner->setupSpinnerComponent(_spriteRipper, SPINNER_POS * scaleAmount(), SpinnerComponent::SPINNER_ASSET_WHITE);
}

void NotificationPopupView::createOkBtn(std::string_view slot) {
    _okBtnComponent = createAndAddNewButton("assets.popups.OkBtnAsset", OK_BTN, slot);
}

void NotificationPopupView::createYesBtn(std::string_view slot) {
    _yesBtnComponent = createAndAddNewButton("assets.popups.YesBtnAsset", YES_BTN, slot);
}

void NotificationPopupView::createNoBtn(std::string_view slot) {
    _noBtnComponent = createAndAddNewButton("assets.popups.NoBtnAsset", NO_BTN, slot);
}

void NotificationPopupView::createCancelBtn(std::string_view slot) {
    _cancelBtnComponent = createAndAddNewButton("assets.popups.CancelBtnAsset", CANCEL_BTN, slot);
}

void NotificationPopupView::createRetryBtn(std::string_view slot) {
    _retryBtnComponent = createAndAddNewButton("assets.popups.RetryBtnAsset", RETRY_BTN, slot);
}

void NotificationPopupView::createLogoutBtn(std::string_view slot) {
    _logoutBtnComponent = createAndAddNewButton("assets.popups.LogoutBtnAsset", LOGOUT_BTN, slot);
}

void NotificationPopupView::createFileDetailsBtn(std::string_view slot) {
    _fileDetailsBtnComponent = createAndAddNewButton("assets.popups.FileDetailsBtnAsset", FILE_DETAILS_BTN, slot);
}

// Joins the slot's place to the button's art and title; the caller keeps the result in the member
// that onButtonClick compares.
std::shared_ptr<ButtonComponent> NotificationPopupView::createAndAddNewButton(const Art& art, std::string_view title,
                                                                              std::string_view slot) {
    const Point point = getButtonPoint(slot);
    return createButton(title, art, point.x, point.y);
}

Point NotificationPopupView::getButtonPoint(std::string_view slot) {
    // The single slot lies halfway between the pair: 208 and 348 are 140 apart, with 278 in the
    // middle. Moving one of the pair calls for moving the others to keep the row centred.
    if (slot == BTN_1_OF_1) return {278, BTN_Y_POS};
    if (slot == BTN_1_OF_2) return {208, BTN_Y_POS};
    if (slot == BTN_2_OF_2) return {348, BTN_Y_POS};
    // An unknown slot is logged, and the button is still made, at a default point.
    QLLogger::switchNotFound(slot);
    return {};
}

void NotificationPopupView::updateMessage() {
    // Chosen once from the message as given. Breaking long words and drawing have to use the same
    // size and font, or a piece measured as fitting could turn out too wide.
    const int fontSize = fontSizeFor(_message);
    const auto text = make<FteTextComponent>();
    text->createTextFromString(withLongWordsBroken(_message, _fontNameStr, fontSize),
                               {.fontSize = fontSize,
                                .maxWidth = MAX_TEXT_WIDTH,
                                .fontName = _fontNameStr,
                                .fontColour = _fontColour,
                                .alignment = QLAlignment::ALIGN_CENTRE_HORIZONTAL});
    // The box spans the full text area, so that a short message is centred in it both ways. With
    // its corner at 119, 115 and a size of 440 by 130, the middle falls at 339, 180 in design
    // units.
    const auto box = backingComponent->addChild(make<Box>(0, MAX_TEXT_WIDTH, MAX_TEXT_HEIGHT));
    box->addComponent(text);
    box->applyStyle(QLAlignment::ALIGN_CENTRE_HORIZONTAL);
    box->applyStyle(QLAlignment::ALIGN_CENTRE_VERTICAL);
    box->setPosition(TEXT_POS * scaleAmount());
}

void NotificationPopupView::onButtonClick(Event& event) {
    const EventDispatcher* button = event.target();
    // Returns before the clearing below, so the popup stays and its Cancel button can still be
    // used.
    if (button == _fileDetailsBtnComponent.get()) return sendPopupEvent(PopupEvent::FILE_DETAILS_CLICK, _message);

    // Buttons that this type did not create are null and so cannot match the target.
    if (button == _okBtnComponent.get())
        sendPopupEvent(PopupEvent::OK_CLICK, _message);
    else if (button == _yesBtnComponent.get())
        sendPopupEvent(PopupEvent::YES_CLICK, _message);
    else if (button == _noBtnComponent.get())
        sendPopupEvent(PopupEvent::NO_CLICK, _message);
    else if (button == _cancelBtnComponent.get())
        sendPopupEvent(PopupEvent::CANCEL_CLICK, _message);
    else if (button == _retryBtnComponent.get())
        sendPopupEvent(PopupEvent::RETRY_CLICK, _message);
    else if (button == _logoutBtnComponent.get())
        sendPopupEvent(PopupEvent::LOGOUT_CLICK, _message);
    else
        QLLogger::switchNotFound(button->className());
    // Comes after the event, so listeners are told while the popup still has its parts. A press
    // from an unknown button is logged and clears the popup as well.
    clearViewData();
}

} // namespace zd
