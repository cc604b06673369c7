/*
 * Collects a user name and a password and sends them with LOGIN_CLICK, keeping a remembered
 * password matched to the name as it is edited. buildStage makes the fields and fills in the last
 * user. Selecting the password field, or logging in, compares the name with _passwordsUserName and
 * may then fetch another password. login locks and disables the popup before it sends the event,
 * and enable does nothing until reenable lifts the lock.
 */
#include "zendrill/launcher/popups/ZDLoginPopupView.h"

#include "common/model/LocalLoginStoreVO.h"
#include "common/tools/ColourConsts.h"
#include "zendrill/launcher/core/NotificationBodies.h"

namespace zd {
namespace {

constexpr std::string_view LOGIN_BTN = "ZDLoginPopupView.LoginBtn";
constexpr std::string_view RULES_BTN = "ZDLoginPopupView.RulesBtn";
constexpr std::string_view REGISTER_BTN = "ZDLoginPopupView.RegisterBtn";
constexpr std::string_view REMEMBER_ME_TOGGLE = "ZDLoginPopupView.RememberMeToggle";

constexpr double FIELD_X = 105;
constexpr double FIELD_WIDTH = 370;
constexpr double FIELD_FONT_SIZE = 25;
constexpr size_t FIELD_MAX_CHARS = 20;

bool isFilledIn(std::string_view text, std::string_view prompt) {
    // An untouched field gives its prompt as its text, so text equal to the prompt counts as not
    // filled in.
    return !text.empty() && text != prompt;
}

} // namespace

void ZDLoginPopupView::buildStage() {
    // The toggle made below is given the same ripper and title, so its art must be ripped by then.
    _spriteRipper->ripMovieClip("assets.zdlauncher.ZDRememberMeCheckBox", REMEMBER_ME_TOGGLE);
    ZDPopupShell::buildStage();
    createCloseBtn(520, -22);
    _loginBtn = createButton(LOGIN_BTN, "assets.zdlauncher.LoginPopupBtn", 94, 316.1);
    if (_showsRulesAndRegister) {
        createEventButton(RULES_BTN, "assets.zdlauncher.RulesBtn", -15, 450, RULES_CLICK);
        createEventButton(REGISTER_BTN, "assets.zdlauncher.RegisterBtn", 295, 450, STUDENT_REGISTER_CLICK);
    }
    _userNameField = createField(112, USERNAME_PROMPT, false);
    _passwordField = createField(203, PASSWORD_PROMPT, true);
    _rememberMeToggle = adopt(make<ToggleButtonComponent>(_spriteRipper, REMEMBER_ME_TOGGLE), backingComponent.get());
    _rememberMeToggle->setPosition(translatePoint(94, 264, false));
    fillInLastUser();
    // Taken after the fill-in, so that the first selection of the password field finds the name
    // unchanged and leaves the filled-in password alone. With no remembered user this is the
    // prompt, and a typed name then counts as a change.
    _passwordsUserName = _userNameField->text();
}

std::shared_ptr<ZDInputTextComponent> ZDLoginPopupView::createField(double y, std::string_view prompt,
                                                                    bool isPassword) {
    const auto field = adopt(make<ZDInputTextComponent>(), backingComponent.get());
    field->setupZDInputTextComponent(FIELD_X, y, false, FIELD_FONT_SIZE, ColourConsts::ZD_DARK_GREY, FIELD_MAX_CHARS,
                                     FIELD_WIDTH, prompt, isPassword);
    return field;
}

void ZDLoginPopupView::fillInLastUser() {
    LocalLoginStoreVO& store = LocalLoginStoreVO::getInstance();
    store.load();
    const auto name = store.getLastUserName();
    const auto user = name ? store.getUserInfo(*name) : std::nullopt;
    // With no last user, or none stored under that name, both fields keep their prompts.
    if (!user) return;
    _userNameField->setToEmpty();
    _userNameField->setText(user->name);
    // A login made with the toggle off is stored without a password, and then the name alone is
    // filled in.
    if (user->password) fillInPassword(*user->password);
}

void ZDLoginPopupView::fillInPassword(const std::string& password) {
    _passwordField->setToEmpty();
    _passwordField->setText(password);
    // A child who types her own password over the remembered one must not add it to the end.
    _passwordField->letTypingReplaceText();
    _rememberMeToggle->toggleOn();
    // Set here as well as in the toggle's listener, because during buildStage that listener is not
    // attached yet.
    _savePassword = true;
}

void ZDLoginPopupView::refreshPassword() {
    // Recorded whether or not a password is found. If the name changes from anna to ben and ben
    // has none stored, the field is emptied once; selecting it again leaves what was typed for
    // ben.
    _passwordsUserName = _userNameField->text();
    _passwordField->setToEmpty();
    if (const auto password = LocalLoginStoreVO::getInstance().getUserPassword(_userNameField->text()))
        fillInPassword(*password);
}

void ZDLoginPopupView::enable() {
    // While a login is under way, a call to enable from elsewhere must not make the popup usable
    // again.
    if (_isLocked || isCleared()) return;
    ZDPopupShell::enable();
    _rememberMeToggle->addEventListener(ToggleButtonComponent::TOGGLE_ON, this, [this] { _savePassword = true; });
    _rememberMeToggle->addEventListener(ToggleButtonComponent::TOGGLE_OFF, this, [this] { _savePassword = false; });
    // A field is selected by a press or by Tab.
    _passwordField->addEventListener(FocusEvent::FOCUS_IN, this, &ZDLoginPopupView::onPasswordSelected);
    for (const auto& field : {_userNameField, _passwordField})
        field->addEventListener(KeyboardEvent::KEY_DOWN, this, &ZDLoginPopupView::onKeyDown);
}

void ZDLoginPopupView::disable() {
    ZDPopupShell::disable();
    // These are null until buildStage has made them, so disable can run earlier than that. enable
    // needs them made.
    for (const ComponentPtr& component :
         std::initializer_list<ComponentPtr>{_rememberMeToggle, _userNameField, _passwordField})
        if (component) component->removeEventListeners(this);
}

void ZDLoginPopupView::reenable() {
    // The lock has to go first, since enable returns at once while it is set.
    _isLocked = false;
    enable();
}

void ZDLoginPopupView::onPasswordSelected() {
    if (userNameChanged()) refreshPassword();
}

void ZDLoginPopupView::onKeyDown(KeyboardEvent& event) {
    // The field keeps the focus, so that it has it again once a popup that the sign-in brings up has gone.
    if (event.keyCode == KeyboardEvent::ENTER) login();
}

void ZDLoginPopupView::onButtonClick(Event& event) {
    // Login has no event button because its event carries the details. Other clicks go to the
    // base, which handles the close button.
    event.target() == _loginBtn.get() ? login() : ZDPopupShell::onButtonClick(event);
}

void ZDLoginPopupView::login() {
    // Enter in the name field logs in without the password field being selected, so nothing has
    // refreshed it yet. With anna's password filled in and the name changed to ben, ben's password
    // is fetched here, or the field is emptied.
    if (userNameChanged() && passwordIsRemembered()) refreshPassword();
    // Locked and disabled before the event goes out, so that a listener which calls reenable at
    // once is not undone afterwards.
    _isLocked = true;
    disable();

    const LoginDetails details{_userNameField->text(), _passwordField->text()};
    // An incomplete login is still sent, but it is not stored.
    if (isFilledIn(details.userName, USERNAME_PROMPT) && isFilledIn(details.password, PASSWORD_PROMPT)) {
        LocalLoginStoreVO& store = LocalLoginStoreVO::getInstance();
        // Stored before the event is sent, and so before it is known whether the sign-in succeeds.
        // With the toggle off the name goes in without a password.
        store.addUser(details.userName, _savePassword ? std::optional(details.password) : std::nullopt);
        store.setTempUser(details.userName);
    }
    sendPopupEvent(LOGIN_CLICK, details);
}

} // namespace zd
