#include "zendrill/module/core/PageLoader.h"

#include "common/model/FlashVarsVO.h"
#include "common/tools/PipeAwareModuleConsts.h"
#include "common/tools/QLLogger.h"
#include "platform/time/Clock.h"
#include "zendrill/model/ZendrillVO.h"
#include "zendrill/module/core/ZendrillModuleFacade.h"
#include "zendrill/module/core/ZendrillModuleMediator.h"
#include "zendrill/module/screens/ZDStartView.h"

namespace zd {

PageLoader::PageLoader(QLModule::PageParameters parameters, FitStage fitStage)
    : _parameters(std::move(parameters)), _fitStage(std::move(fitStage)) {
    // The logger keeps its first callback for good, and the first game's would end with that game.
    QLLogger::setSendErrorReportCallback([](const QLError& error, const LogValues& extraParams) {
        const Facade* core = Facade::find(ZendrillModuleFacade::FACADE_KEY);
        auto* mediator = core ? core->retrieveMediator<ZendrillModuleMediator>(ZendrillModuleMediator::NAME) : nullptr;
        if (mediator) mediator->sendErrorReport(error, extraParams);
    });
    if (_fitStage) Clock::getInstance().addEventListener(Clock::ENTER_FRAME, this, &PageLoader::followPage);
}

void PageLoader::startModule() {
    if (_fitStage) _fitStage();
    // The screen's size and the scale of all art come from the record, which the module's root fills.
    FlashVarsVO::getInstance().expectNewScreen();
    _module = addChild(make<ZendrillModule>());
    const auto fromModule = make<Pipe>();
    fromModule->connect(make<PipeListener>(this, [this](const PipeMessage& message) { onModuleMessage(message); }));
    _module->acceptOutputPipe(PipeAwareModuleConsts::MODULE_TO_SHELL_PIPE, fromModule);
    _toModule = make<Pipe>();
    _module->acceptInputPipe(PipeAwareModuleConsts::SHELL_TO_MODULE_PIPE, _toModule);
    _module->initFromBrowserPreloader(_parameters);
}

void PageLoader::onModuleMessage(const PipeMessage& message) {
    if (message.type == PipeAwareModuleConsts::M2S_EXIT_ZENDRILL_MODULE) startNextGame();
}

/// Until Start is pressed, the same game can be laid out again at no cost but the wait for its screen. The game screen
/// underneath is built for the stage's size, so the start screen alone cannot follow the page.
void PageLoader::followPage() {
    const ZDStartView* startView = _module ? _module->startView() : nullptr;
    if (!startView || !startView->visible() || !_fitStage()) return;
    ZendrillVO::getInstance().isRelayout = true;
    restartModule();
}

void PageLoader::startNextGame() {
    // The page's challenge is for its first game. Whatever ended that game, played, left or refused by the server, the
    // next is an ordinary one, so that no refusal of a challenge already answered can come round again.
    _parameters.erase("challengeId");
    ZendrillVO::getInstance().resetVO();
    restartModule();
}

void PageLoader::restartModule() {
    _toModule->write({std::string(PipeAwareModuleConsts::S2M_CLEAR_CUR_MODULE_DATA)});
    _module = nullptr;
    removeChildren();
    startModule();
}

} // namespace zd
