#pragma once

#include "platform/mvc/Pipes.h"
#include "support/LoopbackServer.h"
#include "support/ModelTest.h"
#include "support/StageSearch.h"
#include "zendrill/model/ZendrillVO.h"
#include "zendrill/module/core/ZendrillModule.h"

namespace zd {

/// The game module on its own, started as a page starts it, against a server that says yes to everything.
class ModuleTest : public ModelTest {
protected:
    using Parameters = QLModule::PageParameters;
    using Texts = std::vector<std::string>;

    static constexpr std::string_view START_BUTTON = "ZDStartView.StartBtn";
    static constexpr std::string_view BACK_BUTTON = "ZDStartView.BackBtn";
    static constexpr std::string_view CONTINUE_BUTTON = "ZDEndView.EndPopupContinueButtonName";
    static constexpr std::string_view SERVER_LETTERS = "CATDOGSBIRHENUM";

    ModuleTest();

    static ZendrillVO& record() { return ZendrillVO::getInstance(); }
    /// A final's second game, whose lock opens to "FEED".
    static void configureFinal();

    /// Replaces any earlier root by one that is on the stage and has its pipes, but has not been started.
    void addModule();
    /// A new game. Unless the parameters say otherwise, it lasts a second.
    void start(Parameters parameters = {});
    void startPractice() { start({{"localTesting", "true"}}); }
    /// From the loading screen until the end screen has come to rest.
    void playToEnd();
    /// Has the module end as if the player had made these words, without playing.
    void jumpToEnd(Texts words, int points);
    void sendToModule(std::string_view type, Body body = {});
    int exits() const;

    /// Runs frames until the art is visible, and throws if that takes ten seconds.
    DisplayObject& waitForArt(std::string_view prefix);
    void clickArt(std::string_view prefix);

    /// The actions of the analytics events so far.
    Texts tracked() const;
    Texts requestedPaths() const;

    LoopbackServer server;
    std::shared_ptr<ZendrillModule> root;
    /// The types of the messages that the module has sent.
    Texts sent;

private:
    std::shared_ptr<Pipe> _toModule;
};

} // namespace zd
