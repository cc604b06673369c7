#pragma once

#include "common/shell/QLMediator.h"
#include "zendrill/launcher/menus/ZDLoginMenuView.h"

namespace zd {

/// Opens the login popup when there is a connection, starts a practice game with or without one, and lets the player
/// go on after a failed sign-in or version check.
class ZDLoginMenuMediator : public QLMediator {
public:
    static constexpr std::string_view NAME = "ZDLoginMediator";
    /// From the tap on Practise until the game is asked for.
    static constexpr int FRAMES_TO_WAIT = 3;

    explicit ZDLoginMenuMediator(ZDLoginMenuView& menu) : QLMediator(NAME, menu), _menu(menu) {}

    void onRegister() override;
    void clearMediatorData() override;

protected:
    void handlePopupOkClick(std::string_view message) override;

private:
    void onLoginClick();
    void onSignUpClick();
    void openIfOnline(std::string_view trackedAction, std::string_view notification, std::string_view offlineAlert);
    void onPractiseClick();
    void abandonSignIn();
    void countFrame();

    ZDLoginMenuView& _menu;
    int _frameCount = 0;
};

} // namespace zd
