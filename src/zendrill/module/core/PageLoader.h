#pragma once

#include "zendrill/module/core/ZendrillModule.h"

namespace zd {

/// Runs the game without a launcher: starts a module with a page's parameters, and a fresh one whenever it exits. Only
/// the first game answers the page's challenge. Each game is laid out for the page as it is when the game starts: a
/// page that changes shape before the player has pressed Start lays the same game, with the same letters, out again,
/// and one that changes later shows the game as it was, between bars.
class PageLoader : public Sprite {
public:
    /// Gives the stage the page's size if that has changed, and says whether it did.
    using FitStage = std::function<bool()>;

    /// Without `fitStage` the stage keeps its size.
    explicit PageLoader(QLModule::PageParameters parameters, FitStage fitStage = {});

    /// The loader must be on the stage by then.
    void startModule();

private:
    void onModuleMessage(const PipeMessage& message);
    void followPage();
    void startNextGame();
    /// The game record stays, and with it the game that was dealt.
    void restartModule();

    QLModule::PageParameters _parameters;
    FitStage _fitStage;
    std::shared_ptr<ZendrillModule> _module;
    std::shared_ptr<Pipe> _toModule;
};

} // namespace zd
