#pragma once

#include "common/tools/ViewNamesConsts.h"
#include "zendrill/launcher/menus/ZDMenuView.h"

namespace zd {

/// The first screen of a build whose competition has closed: a practice game, and a link to the maker.
class ZDDecommissionedMenuView : public ZDMenuView {
public:
    static constexpr std::string_view VIEW_NAME = ViewNamesConsts::ZENDRILL_DECOMMISSIONED_MENU_VIEW;
    static constexpr std::string_view PLAY_BTN_CLICKED = "ZDDecommissionedMenuView.playBtnClicked";
    static constexpr std::string_view GO_TO_QL_BTN_CLICKED = "ZDDecommissionedMenuView.goToQLBtnClicked";

    std::string_view viewName() const override { return VIEW_NAME; }

protected:
    void buildMenu() override;
};

} // namespace zd
