#pragma once

#include "common/shell/QLMediator.h"
#include "zendrill/launcher/menus/ZDMainMenuView.h"

namespace zd {

/// Answers the main menu's buttons, and has the status poll and the top scores run for as long as the menu is there.
class ZDMainMenuMediator : public QLMediator {
public:
    static constexpr std::string_view NAME = "ZDMainMenuMediator";

    explicit ZDMainMenuMediator(ZDMainMenuView& menu) : QLMediator(NAME, menu), _menu(menu) {}

    void onRegister() override;
    void clearMediatorData() override;

private:
    void relay(std::string_view event, std::string_view notification);
    void onPlayClick();
    void onScoresClick();
    void onGoToQLClick();

    ZDMainMenuView& _menu;
};

} // namespace zd
