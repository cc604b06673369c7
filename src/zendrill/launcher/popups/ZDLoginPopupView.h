#pragma once

#include "common/ui/buttons/ToggleButtonComponent.h"
#include "common/ui/fields/ZDInputTextComponent.h"
#include "zendrill/launcher/popups/ZDPopupShell.h"
#include "zendrill/model/ZDLauncherFeatureToggleConsts.h"

namespace zd {

/// Asks for a user name and a password, and fills in those that are remembered. It rejects nothing itself, and after
/// Login it stays locked until `reenable`. Enter in either field is the same as Login.
class ZDLoginPopupView : public ZDPopupShell {
public:
    static constexpr std::string_view USERNAME_PROMPT = "Username";
    static constexpr std::string_view PASSWORD_PROMPT = "Password";

    static constexpr std::string_view EVENT_ID = "ZDLoginPopupView.";
    /// A PopupEvent with LoginDetails. A field that was never typed into gives its prompt.
    static constexpr std::string_view LOGIN_CLICK = "ZDLoginPopupView.loginClick";
    static constexpr std::string_view RULES_CLICK = "ZDLoginPopupView.rulesClick";
    static constexpr std::string_view STUDENT_REGISTER_CLICK = "ZDLoginPopupView.studentRegisterClick";

    explicit ZDLoginPopupView(
        bool showsRulesAndRegister = ZDLauncherFeatureToggleConsts::SHOW_RULES_AND_REGISTER_BUTTON_ON_LOGIN_POPUP)
        : _showsRulesAndRegister(showsRulesAndRegister) {}

    void enable() override;
    void disable() override;
    void reenable();

protected:
    void buildStage() override;
    void createBacking() override { PopupShell::createBacking("assets.zdlauncher.LoginPopupBackgroundShort"); }
    void onButtonClick(Event& event) override;

private:
    std::shared_ptr<ZDInputTextComponent> createField(double y, std::string_view prompt, bool isPassword);
    void fillInLastUser();
    void fillInPassword(const std::string& password);
    /// Replaces the password with the one remembered for the name as it now stands, or with nothing.
    void refreshPassword();
    /// The name is not the one that the password was typed or filled in for.
    bool userNameChanged() const { return _userNameField->text() != _passwordsUserName; }

    void onPasswordSelected();
    void onKeyDown(KeyboardEvent& event);
    /// Filled in from the remembered logins and not typed into since. Only such a one is replaced for a changed name
    /// on Login, so that it cannot go out under another name and a typed one is not lost.
    bool passwordIsRemembered() const { return _passwordField->typingReplacesText(); }
    void login();

    bool _showsRulesAndRegister;
    std::shared_ptr<ButtonComponent> _loginBtn;
    std::shared_ptr<ZDInputTextComponent> _userNameField;
    std::shared_ptr<ZDInputTextComponent> _passwordField;
    std::shared_ptr<ToggleButtonComponent> _rememberMeToggle;
    bool _savePassword = false;
    /// The name as it stood when the password was last filled in, or emptied for another name.
    std::string _passwordsUserName;
    bool _isLocked = false;
};

} // namespace zd
