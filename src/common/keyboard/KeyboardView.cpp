/*
 * Builds the keyboard from one table of keys, slides it in and out, and turns clicks into events.
 * setupMe has to run first: it rips the art, creates the buttons and parks the view just below the
 * screen. showMe and hideMe then share one tween, so the later call takes over from the earlier.
 * Clicks bubble up to onKeyClick, which tells the keys apart by the names of their buttons. The
 * current state picks one of a key's three labels, and the same label is the text that a tap
 * sends, so the two agree.
 */
#include "common/keyboard/KeyboardView.h"

#include "common/keyboard/KeyParts.h"
#include "common/keyboard/ShiftKeyComponent.h"
#include "common/tools/ColourConsts.h"
#include "common/tools/InputTextEvent.h"
#include "common/tools/QLLogger.h"

namespace zd {
namespace {

// These titles link the ripped art to the keys: ripArt stores each piece under its title, and the
// key table and the icons ask for it by the same one.
constexpr std::string_view KEYBOARD_BACKING = "KeyboardView.keyboardBackingAsset";
constexpr std::string_view STANDARD_KEY = "KeyboardView.standardKey";
constexpr std::string_view SPACE_KEY = "KeyboardView.spaceKey";
constexpr std::string_view LONG_NUMBER_KEY = "KeyboardView.longNumberKey";
constexpr std::string_view SHORT_NUMBER_KEY = "KeyboardView.shortNumberKey";
constexpr std::string_view ENTER_KEY = "KeyboardView.enterKey";
constexpr std::string_view DELETE_KEY = "KeyboardView.deleteKeyPressed";
constexpr std::string_view HIDE_KEY = "KeyboardView.hideKey";
constexpr std::string_view DELETE_ICON = "KeyboardView.deleteIcon";
constexpr std::string_view HIDE_ICON = "KeyboardView.hideIcon";

/// A linkage name, and the title under which it is ripped.
using Rip = std::pair<std::string_view, std::string_view>;

// Art that is ripped as buttons and stretched to the width of the screen. The shift keys' titles
// belong to ShiftKeyComponent, which looks its art up by them.
constexpr Rip BUTTON_ART[] = {
    {"assets.keyboard.StandardKey", STANDARD_KEY},
    {"assets.keyboard.SpaceKey", SPACE_KEY},
    {"assets.keyboard.LongNumberKey", LONG_NUMBER_KEY},
    {"assets.keyboard.ShortNumberKey", SHORT_NUMBER_KEY},
    {"assets.keyboard.EnterKey", ENTER_KEY},
    {"assets.keyboard.DeleteKey", DELETE_KEY},
    {"assets.keyboard.HideKey", HIDE_KEY},
    {"assets.keyboard.ShiftKeyLight", ShiftKeyComponent::LIGHT_BTN},
    {"assets.keyboard.ShiftKeyDark", ShiftKeyComponent::DARK_BTN},
};

// Art that is ripped as plain sprites and not stretched, so the icons keep their shape on a
// widened key.
constexpr Rip ICON_ART[] = {
    {"assets.keyboard.DeleteIcon", DELETE_ICON},
    {"assets.keyboard.HideIcon", HIDE_ICON},
    {"assets.keyboard.ShiftIdleIcon", ShiftKeyComponent::IDLE_ICON},
    {"assets.keyboard.ShiftSingleTapIcon", ShiftKeyComponent::SINGLE_TAP_ICON},
    {"assets.keyboard.ShiftDoubleTapIcon", ShiftKeyComponent::DOUBLE_TAP_ICON},
};

constexpr int FONT_SIZE = 40;
constexpr int ENTER_KEY_FONT_SIZE = 38;
constexpr std::string_view ENTER_KEY_LABEL = "enter";
constexpr std::string_view NUMBER_KEY_LABEL = ".?123";

// Design coordinates, as in the key table. Both shift keys stand in the third row, at y 181: the
// left one before z, the right one under the delete key at x 940.
constexpr int LEFT_SHIFT_X = 10;
constexpr int LEFT_SHIFT_Y = 181;
constexpr int RIGHT_SHIFT_X = 940;
constexpr int RIGHT_SHIFT_Y = 181;

/// Every key but the shift keys: id, lower case, upper case, symbol, art, x and y.
const std::vector<KeyboardKeyObject>& keyTable() {
    // Built on the first call and never changed, so pointers into it stay valid. Rows are 88 apart
    // (5, 93, 181, 269), and the letters of the top row 93.2 apart. The delete and hide keys have
    // no labels, because they wear icons.
    static const std::vector<KeyboardKeyObject> table = {
        {"key_q", "q", "Q", "1", STANDARD_KEY, 9, 5},
        {"key_w", "w", "W", "2", STANDARD_KEY, 102.2, 5},
        {"key_e", "e", "E", "3", STANDARD_KEY, 195.4, 5},
        {"key_r", "r", "R", "4", STANDARD_KEY, 288.6, 5},
        {"key_t", "t", "T", "5", STANDARD_KEY, 381.8, 5},
        {"key_y", "y", "Y", "6", STANDARD_KEY, 475, 5},
        {"key_u", "u", "U", "7", STANDARD_KEY, 568.2, 5},
        {"key_i", "i", "I", "8", STANDARD_KEY, 661.4, 5},
        {"key_o", "o", "O", "9", STANDARD_KEY, 754.6, 5},
        {"key_p", "p", "P", "0", STANDARD_KEY, 847.8, 5},
        {KeyboardView::ID_DELETE, {}, {}, {}, DELETE_KEY, 940, 5},

        {"key_a", "a", "A", "-", STANDARD_KEY, 52, 93},
        {"key_s", "s", "S", "/", STANDARD_KEY, 146, 93},
        {"key_d", "d", "D", ":", STANDARD_KEY, 240, 93},
        {"key_f", "f", "F", ";", STANDARD_KEY, 334, 93},
        {"key_g", "g", "G", "(", STANDARD_KEY, 428, 93},
        {"key_h", "h", "H", ")", STANDARD_KEY, 522, 93},
        {"key_j", "j", "J", "$", STANDARD_KEY, 616, 93},
        {"key_k", "k", "K", "&", STANDARD_KEY, 710, 93},
        {"key_l", "l", "L", "@", STANDARD_KEY, 804, 93},
        {KeyboardView::ID_ENTER, ENTER_KEY_LABEL, ENTER_KEY_LABEL, ENTER_KEY_LABEL, ENTER_KEY, 896.6, 93},

        {"key_z", "z", "Z", "+", STANDARD_KEY, 103.4, 181},
        {"key_x", "x", "X", "_", STANDARD_KEY, 196.8, 181},
        {"key_c", "c", "C", ".", STANDARD_KEY, 290.2, 181},
        {"key_v", "v", "V", ",", STANDARD_KEY, 383.6, 181},
        {"key_b", "b", "B", "?", STANDARD_KEY, 477, 181},
        {"key_n", "n", "N", "!", STANDARD_KEY, 570.4, 181},
        {"key_m", "m", "M", "'", STANDARD_KEY, 663.8, 181},
        {"key_comma", ",", ",", "\"", STANDARD_KEY, 757.2, 181},
        {"key_fullstop", ".", ".", "#", STANDARD_KEY, 851, 181},

        {KeyboardView::ID_NUMBER1, NUMBER_KEY_LABEL, NUMBER_KEY_LABEL, "ABC", LONG_NUMBER_KEY, 9, 269},
        {"key_space", " ", " ", " ", SPACE_KEY, 287, 269},
        {KeyboardView::ID_NUMBER2, NUMBER_KEY_LABEL, NUMBER_KEY_LABEL, "ABC", SHORT_NUMBER_KEY, 754.6, 268.8},
        {KeyboardView::ID_HIDE, {}, {}, {}, HIDE_KEY, 912.15, 269},
    };
    return table;
}

} // namespace

// Can be called again: the old children go, and the tween is cancelled so that an earlier slide
// cannot finish on the new keys.
void KeyboardView::setupMe() {
    if (isCleared()) return;
    clearComponents();
    removeChildren();
    _keyboardTween.cancel();
    // Set before createKeys, which takes the first labels from it.
    _state = State::LOWERCASE_STATE;

    // The order matters from here on. Everything below is made from the ripped art, and the icons
    // and the special colours look up keys that createKeys has added.
    ripArt();
    addChild(make<StaticSpriteComponent>())->setupStaticSpriteComponent(_spriteRipper, KEYBOARD_BACKING);
    createKeys();
    createDeleteIcon();
    createHideIcon();
    createShiftIcons();
    updateSpecialBtnsFontColour();

    // The top edge lies on the bottom of the screen, where the first slide starts.
    setY(getStageHeight());
    setVisible(false);
}

void KeyboardView::ripArt() {
    const RipOptions stretched{.rescaleW = widthScaleAmount()};
    _spriteRipper->ripSprite("assets.keyboard.KeyboardBacking", KEYBOARD_BACKING, stretched);
    for (const auto& [art, title] : BUTTON_ART) _spriteRipper->ripButton(art, title, stretched);
    for (const auto& [art, title] : ICON_ART) _spriteRipper->ripSprite(art, title);
}

// The name given to each button is what retrieveBtnByName and onKeyClick later go by. Positions
// are scaled to whole pixels: at a scale of 2, the row at 93 lands at 186.
void KeyboardView::createKeys() {
    for (const KeyboardKeyObject& key : keyTable()) {
        const auto button = adopt(KeyParts::button(_spriteRipper, key.keySize()));
        button->setName(key.id());
        button->setPosition(KeyParts::position(key.unscaledXPos(), key.unscaledYPos()));
        if (!isIconKey(key)) button->setText(labelOf(key), {.fontSize = FONT_SIZE});
    }
}

void KeyboardView::createDeleteIcon() {
    createIcon(ID_DELETE, DELETE_ICON);
}

void KeyboardView::createHideIcon() {
    createIcon(ID_HIDE, HIDE_ICON);
}

// The id must belong to a key that createKeys has already added, as the key is used without a
// check. Its size is needed to centre the icon, which then becomes its child and moves and hides
// with it.
void KeyboardView::createIcon(std::string_view id, std::string_view title) {
    ButtonComponent* key = retrieveBtnByName(id);
    adopt(KeyParts::icon(_spriteRipper, title, *key), key);
}

// The shift keys stay out of the key table because they have two faces and raise events of their
// own. Both are kept in members so that a tap on one can update the other.
void KeyboardView::createShiftIcons() {
    _leftShiftBtn = adopt(make<ShiftKeyComponent>());
    _leftShiftBtn->setupShiftKeyComponent(_spriteRipper, LEFT_SHIFT_X, LEFT_SHIFT_Y);
    _rightShiftBtn = adopt(make<ShiftKeyComponent>());
    _rightShiftBtn->setupShiftKeyComponent(_spriteRipper, RIGHT_SHIFT_X, RIGHT_SHIFT_Y);
}

// Sets the label that the number keys already have once more, this time in the alternative colour.
void KeyboardView::updateSpecialBtnsFontColour() {
    for (const std::string_view id : {ID_NUMBER1, ID_NUMBER2})
        retrieveBtnByName(id)->setText(NUMBER_KEY_LABEL,
                                       {.fontSize = FONT_SIZE, .fontColour = ColourConsts::KEYBOARD_ALT_TEXT});
}

// Looks at direct children only, so the buttons inside a shift key are not found. A child of that
// name that is not a button also gives null.
ButtonComponent* KeyboardView::retrieveBtnByName(std::string_view name) const {
    for (const auto& child : children())
        if (child->name() == name) return dynamic_cast<ButtonComponent*>(child.get());
    return nullptr;
}

const KeyboardKeyObject* KeyboardView::retrieveKeyObjById(std::string_view id) {
    for (const KeyboardKeyObject& key : keyTable())
        if (key.id() == id) return &key;
    return nullptr;
}

// An id without a button is ignored.
void KeyboardView::showKey(std::string_view id, bool visible) {
    if (ButtonComponent* key = retrieveBtnByName(id)) key->setVisible(visible);
}

// The text is remembered because enter applies it again after each change of state.
void KeyboardView::updateEnterBtnText(std::string_view text) {
    _enterKeyText = text;
    if (ButtonComponent* key = retrieveBtnByName(ID_ENTER))
        key->setText(_enterKeyText, {.fontSize = ENTER_KEY_FONT_SIZE, .fontColour = ColourConsts::KEYBOARD_ALT_TEXT});
}

// The keys are chosen before the slide, so the keyboard comes up in its final form. It is enabled
// at once, not on arrival, so taps count while it is still moving. With a stage 768 high and a
// keyboard of 350, it comes to rest at y 418.
void KeyboardView::showMe(const InputTextEvent* request) {
    if (isCleared()) return;
    if (!request) return QLLogger::warning("e DOES == null");
    setVisible(true);
    showHide(request->showHide);
    showDel(request->showDelete);
    showEnter(request->showEnter);
    if (request->showEnter) updateEnterBtnText(request->enterText);
    // Needs the field itself, whose position tells the listeners what to bring into view.
    if (!request->dontMoveView && request->inputTextMC)
        sendCustomEvent(RECENTER_TEXT_CONTENT, request->inputTextMC->relativeYPos());
    enable();
    slide(getStageHeight() - scaledKeyboardHeight(), [this] { sendEvent(KEYBOARD_OPENED); });
}

void KeyboardView::hideMe() {
    if (!visible() || isCleared()) return;
    sendEvent(KEYBOARD_CLOSING);
    // The keyboard stays visible and enabled until it has left the screen. If showMe interrupts
    // the slide, its own callback replaces this one, so nothing here runs and the keyboard stays
    // in use.
    slide(getStageHeight(), [this] {
        sendEvent(KEYBOARD_CLOSED);
        disable();
        setVisible(false);
    });
}

void KeyboardView::slide(double y, std::function<void()> onArrival) {
    if (isCleared()) return;
    // Replaced before the tween is redirected, so that the new slide cannot end with the callback
    // of the old one.
    _keyboardTween.setOnComplete(std::move(onArrival));
    _keyboardTween.to({.y = y});
}

// The listeners sit on the keyboard and rely on bubbling, so the keys need none of their own. A
// shift key stops its click and sends one of its two state events instead.
void KeyboardView::enable() {
    if (isCleared()) return;
    QLView::enable();
    addEventListener(ButtonComponent::CLICK, this, &KeyboardView::onKeyClick);
    addEventListener(ShiftKeyComponent::ENTER_IDLE_STATE, this, &KeyboardView::onEnterIdleState);
    addEventListener(ShiftKeyComponent::ENTER_SINGLE_TAP_STATE, this, &KeyboardView::onEnterSingleTapState);
}

void KeyboardView::disable() {
    QLView::disable();
    removeEventListener(ButtonComponent::CLICK, this);
    removeEventListener(ShiftKeyComponent::ENTER_IDLE_STATE, this);
    removeEventListener(ShiftKeyComponent::ENTER_SINGLE_TAP_STATE, this);
}

void KeyboardView::clearViewData() {
    // The callback of a slide uses this view, so it must not arrive once the view is cleared.
    _keyboardTween.cancel();
    QLView::clearViewData();
}

void KeyboardView::onKeyClick(Event& event) {
    const std::string& id = event.targetAs<DisplayObject>()->name();
    if (id == ID_ENTER)
        sendEvent(ENTER_KEY_PRESSED);
    else if (id == ID_NUMBER1 || id == ID_NUMBER2)
        toggleSymbols();
    else if (id == ID_HIDE)
        hideMe();
    else if (id == ID_DELETE)
        sendEvent(DELETE_LAST_CHAR);
    else
        handleNormalKeyPress(id);
}

// Sends the label that the key shows at the moment: key_q gives q, Q or 1. The state does not
// change, so capitals last until shift is tapped again.
void KeyboardView::handleNormalKeyPress(std::string_view id) {
    if (const KeyboardKeyObject* key = retrieveKeyObjById(id)) sendCustomEvent(APPEND_STRING, labelOf(*key));
}

// From upper case, the first tap stores that case and shows the symbols, and the second returns to
// upper case. The shift keys are left alone, so they go on showing the stored case.
void KeyboardView::toggleSymbols() {
    if (_state == State::SYMBOL_STATE) return enter(_lastCaseState);
    _lastCaseState = _state;
    enter(State::SYMBOL_STATE);
}

// Either shift key can send this, and both are set so that they match. Setting them raises no
// event, so this cannot loop. While symbols are shown, a tap on shift leaves them for the letters.
void KeyboardView::onEnterIdleState() {
    enter(State::LOWERCASE_STATE);
    _leftShiftBtn->goToIdleState();
    _rightShiftBtn->goToIdleState();
}

void KeyboardView::onEnterSingleTapState() {
    enter(State::UPPERCASE_STATE);
    _leftShiftBtn->goToSingleTapState();
    _rightShiftBtn->goToSingleTapState();
}

// Relabels each key that has text, including the number keys, which switch between .?123 and ABC.
// The enter key is left out of the loop because its text comes from the field and not from the
// table. The buttons must exist by now.
void KeyboardView::enter(State state) {
    _state = state;
    for (const KeyboardKeyObject& key : keyTable())
        if (!isIconKey(key) && key.id() != ID_ENTER) retrieveBtnByName(key.id())->setText(labelOf(key));
    updateEnterBtnText(_enterKeyText);
}

// An empty label stands in for a missing one, as the icon keys have none.
std::string KeyboardView::labelOf(const KeyboardKeyObject& key) const {
    if (_state == State::SYMBOL_STATE) return key.symbol().value_or("");
    return (_state == State::UPPERCASE_STATE ? key.upperCase() : key.lowerCase()).value_or("");
}

} // namespace zd
