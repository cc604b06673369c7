#pragma once

#include "common/shell/QLLauncher.h"
#include "common/tools/ColourConsts.h"
#include "zendrill/api/Records.h"

namespace zd {

class PopupEvent;
class ZDChallengePopupView;
class ZDFinePrintPopupView;
class ZDLoginPopupView;
class ZDOptionsPopupView;
class ZDScoresPopupView;
class ZDWebViewMananger;

/// The app's display root: putting it on the stage starts the app. It alone makes the menus, the game's root and the
/// launcher's own popups. It holds one popup of each kind, even after that has closed itself, and a change of screen
/// leaves them alone.
class ZDLauncher : public QLLauncher {
public:
    static constexpr std::string_view NAME = "ZendrillLauncher";
    static constexpr std::string_view EVENT_ID = "ZDLauncher.";
    static constexpr std::string_view LOGIN_POPUP_LOGIN_CLICK = "ZDLauncher.loginPopupLoginClick";
    static constexpr std::string_view OPTIONS_POPUP_SIGN_OUT_CLICK = "ZDLauncher.optionsPopupSignOutClick";
    static constexpr std::string_view REGISTER_CHALLENGE_POPUP_MEDIATOR = "ZDLauncher.RegisterChallengePopupMediator";
    static constexpr std::string_view DEREGISTER_CHALLENGE_POPUP_MEDIATOR =
        "ZDLauncher.DeRegisterChallengePopupMediator";

    ZDLauncher();

    void loadFirstView() override;
    void handleNavigateBack() override;

    void createLoginView();
    void createMainMenuView();
    void createDecommissionedMenuView();
    void loadZendrillModule();

    void showLoginPopup();
    void clearLoginPopup();
    void reenableLoginPopup();
    /// Those of the last click on the login popup's Login, trimmed.
    std::string userName() const;
    std::string password() const;
    void forgetLastLogin();

    void showOptionsPopup();
    void clearOptionsPopup();

    void showRulesPopup();
    void showPrivacyPopup();
    void showCopyrightPopup();
    void showFinePrintPopup(std::string_view htmlText);
    void clearFinePrintPopup();

    void showScoresPopup(const TopScores& scores);
    void clearScoresPopup();

    /// This popup is built by its mediator.
    void showChallengePopup();
    void clearChallengePopup();
    /// Null, with a warning, when none is held.
    ZDChallengePopupView* challengePopupView() const;

    /// Takes away every popup of the five kinds.
    void clearLauncherPopups();

    /// Until the first of these has run, and after the last, the others do nothing.
    void createWebViewManagerAndPreload();
    void showStudentRegistrationWebView();
    void showAdultRegistrationWebView();
    void hideAllWebViews();
    void clearWebViewManager();

protected:
    void loadFonts() override;
    void setupFacade() override;
    QLFacade* facade() const override { return _facade.get(); }
    void populateFlashVarsVO() override;
    void createHolders() override;
    void setupTrackingCodes() override;
    uint32_t popupColour() const override { return ColourConsts::ZD_DARK_GREY; }

    void handleDeactivate() override;
    void reactivate() override;
    void handleOnInvoke(const Json& parameters) override;
    void onModuleReplacedByView() override;

private:
    void onLoginClick(PopupEvent& event);
    void onStudentRegisterClick();
    void onSignOutClick();

    Weak<QLFacade> _facade;
    std::shared_ptr<ZDLoginPopupView> _loginPopupView;
    std::shared_ptr<ZDOptionsPopupView> _optionsPopupView;
    std::shared_ptr<ZDFinePrintPopupView> _finePrintPopupView;
    std::shared_ptr<ZDScoresPopupView> _scoresPopupView;
    std::shared_ptr<ZDChallengePopupView> _challengePopupView;
    std::shared_ptr<ZDWebViewMananger> _webViewManager;
    std::string _userName;
    std::string _password;
};

} // namespace zd
