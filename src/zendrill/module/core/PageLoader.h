#pragma once

#include "zendrill/module/core/ZendrillModule.h"

namespace zd {

/// Runs the game without a launcher: starts a module with a page's parameters, and a fresh one whenever it exits.
class PageLoader : public Sprite {
public:
    explicit PageLoader(QLModule::PageParameters parameters);

    /// The loader must be on the stage by then.
    void startModule();

private:
    void onModuleMessage(const PipeMessage& message);

    QLModule::PageParameters _parameters;
    std::shared_ptr<Pipe> _toModule;
};

} // namespace zd
