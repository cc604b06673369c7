#pragma once

#include "common/shell/QLModule.h"
#include "common/tools/ColourConsts.h"

namespace zd {

class LoadingScreen;
class ZDStartView;

/// The display root of one game. Reaching the stage gives it a fresh core; a launcher's start-up message or a web
/// page's parameters then start it. It shows the loading screen, and above that the screens that its mediator asks for.
class ZendrillModule : public QLModule {
public:
    static constexpr std::string_view NAME = "ZendrillModule";
    static constexpr std::string_view EVENT_ID = "ZendrillModule.";
    static constexpr std::string_view LOAD_GAME_ID_AND_LETTERS = "ZendrillModule.LoadGameIdAndLetters";
    static constexpr std::string_view CLEAR_START_VIEW_MEDIATOR = "ZendrillModule.ClearStartViewMediator";

    ZendrillModule() : QLModule(NAME) {}

    /// Parameters without a "baseURL" are not a page's, and are ignored.
    void initFromBrowserPreloader(const PageParameters& parameters) override;
    void startupDataProcessComplete() override;

    void updateLoadingText(std::string_view message);
    /// Makes the game screen, and the start screen above it. Both stay hidden until the game screen is built.
    void createZendrillView();
    void createEndView();
    bool showsEndView() const;
    void clearStartView();
    /// Null until the game screen is made, and once the game has been started.
    ZDStartView* startView() const { return _startView.get(); }

protected:
    void loadFonts() override;
    void setupFacade() override;
    QLFacade* facade() const override { return _facade.get(); }
    uint32_t popupColour() const override { return ColourConsts::ZD_DARK_GREY; }
    void clearModule() override;

private:
    Weak<QLFacade> _facade;
    std::shared_ptr<LoadingScreen> _loadingScreen;
    std::shared_ptr<ZDStartView> _startView;
};

} // namespace zd
