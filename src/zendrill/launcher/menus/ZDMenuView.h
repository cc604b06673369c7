#pragma once

#include "common/ui/base/QLView.h"

#include <map>

namespace zd {

/// What the launcher's menus share: the background, and buttons that each raise one plain bubbling event of the menu.
class ZDMenuView : public QLView {
public:
    /// Builds the menu and enables it.
    void setupMe();

    void enable() override;
    void disable() override;

protected:
    /// Adds what stands on the background.
    virtual void buildMenu() = 0;
    void createMenuButton(std::string_view title, const Art& art, double x, double y, std::string_view event);

private:
    void onButtonClick(Event& click);

    std::map<const DisplayObject*, std::string_view> _eventOfButton;
};

} // namespace zd
