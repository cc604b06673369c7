#pragma once

#include "platform/mvc/Pipes.h"

namespace zd {

/// A module as the launcher's junction sees it: something that takes the ends of two pipes.
class IPipeAwareModule {
public:
    virtual ~IPipeAwareModule() = default;

    virtual void acceptInputPipe(std::string_view name, std::shared_ptr<Pipe> pipe) = 0;
    virtual void acceptOutputPipe(std::string_view name, std::shared_ptr<Pipe> pipe) = 0;
    virtual void dispose() = 0;
};

} // namespace zd
