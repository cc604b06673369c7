#pragma once

#include "common/ui/layout/HBox.h"
#include "zendrill/api/Records.h"
#include "zendrill/launcher/popups/ZDPopupShell.h"

namespace zd {

/// The player's top scores, as a table of places and scores.
class ZDScoresPopupView : public ZDPopupShell {
public:
    static constexpr std::string_view EVENT_ID = "ZDScoresPopupView.";

    /// Once, after `setupMe`. Every score gets a row, in the order given.
    void showScores(const TopScores& scores);

protected:
    void buildStage() override;
    void createBacking() override { PopupShell::createBacking("assets.zdlauncher.ScoresPopupBackground"); }

private:
    const std::shared_ptr<HBox> _table = make<HBox>();
};

} // namespace zd
