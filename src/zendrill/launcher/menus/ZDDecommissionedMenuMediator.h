#pragma once

#include "common/shell/QLMediator.h"
#include "zendrill/launcher/menus/ZDDecommissionedMenuView.h"

namespace zd {

/// Starts a practice game at once, or opens the maker's page in the system's browser.
class ZDDecommissionedMenuMediator : public QLMediator {
public:
    static constexpr std::string_view NAME = "ZDDecommissionedMenuMediator";

    explicit ZDDecommissionedMenuMediator(ZDDecommissionedMenuView& menu) : QLMediator(NAME, menu), _menu(menu) {}

    void onRegister() override;

private:
    void onPlayClick();

    ZDDecommissionedMenuView& _menu;
};

} // namespace zd
