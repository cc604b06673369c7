#pragma once

#include "zendrill/launcher/popups/ZDPopupShell.h"

namespace zd {

/// A page of HTML text that covers the whole screen and scrolls by dragging. It closes without PopupEvent::CLOSE_CLICK.
class ZDFinePrintPopupView : public ZDPopupShell {
public:
    static constexpr std::string_view EVENT_ID = "ZDFinePrintPopupView.";

    explicit ZDFinePrintPopupView(std::string_view htmlText) : _htmlText(htmlText) {}

protected:
    void buildStage() override;
    void createBacking() override { createBackground("assets.zdlauncher.FinePrintPopupBackground"); }
    void closePopup() override { clearViewData(); }

private:
    std::string _htmlText;
};

} // namespace zd
