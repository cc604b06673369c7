#pragma once

#include "common/shell/QLModuleJunctionMediator.h"

namespace zd {

/// The game's end of the pipes: the start-up message comes in, and the exit message goes out.
class ZendrillModuleJunctionMediator : public QLModuleJunctionMediator {
public:
    static constexpr std::string_view NAME = "ZendrillModuleJunctionMediator";

    ZendrillModuleJunctionMediator() : QLModuleJunctionMediator(NAME) {}

    void handlePipeMessage(const PipeMessage& message) override;

protected:
    /// A competition game that is left before its end screen is tracked as aborted.
    void exitModule() override;
};

} // namespace zd
