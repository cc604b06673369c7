#include "zendrill/module/core/PageLoader.h"

#include "common/tools/PipeAwareModuleConsts.h"
#include "common/tools/QLLogger.h"
#include "zendrill/model/ZendrillVO.h"
#include "zendrill/module/core/ZendrillModuleFacade.h"
#include "zendrill/module/core/ZendrillModuleMediator.h"

namespace zd {

PageLoader::PageLoader(QLModule::PageParameters parameters) : _parameters(std::move(parameters)) {
    // The logger keeps its first callback for good, and the first game's would end with that game.
    QLLogger::setSendErrorReportCallback([](const QLError& error, const LogValues& extraParams) {
        const Facade* core = Facade::find(ZendrillModuleFacade::FACADE_KEY);
        auto* mediator = core ? core->retrieveMediator<ZendrillModuleMediator>(ZendrillModuleMediator::NAME) : nullptr;
        if (mediator) mediator->sendErrorReport(error, extraParams);
    });
}

void PageLoader::startModule() {
    const auto root = addChild(make<ZendrillModule>());
    const auto fromModule = make<Pipe>();
    fromModule->connect(make<PipeListener>(this, [this](const PipeMessage& message) { onModuleMessage(message); }));
    root->acceptOutputPipe(PipeAwareModuleConsts::MODULE_TO_SHELL_PIPE, fromModule);
    _toModule = make<Pipe>();
    root->acceptInputPipe(PipeAwareModuleConsts::SHELL_TO_MODULE_PIPE, _toModule);
    root->initFromBrowserPreloader(_parameters);
}

void PageLoader::onModuleMessage(const PipeMessage& message) {
    if (message.type != PipeAwareModuleConsts::M2S_EXIT_ZENDRILL_MODULE) return;
    _toModule->write({std::string(PipeAwareModuleConsts::S2M_CLEAR_CUR_MODULE_DATA)});
    removeChildren();
    ZendrillVO::getInstance().resetVO();
    startModule();
}

} // namespace zd
