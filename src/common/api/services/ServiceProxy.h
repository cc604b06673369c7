#pragma once

#include "common/api/proxies/APIProxy.h"

namespace zd {

/// A proxy of one of the learning platform's services. Calls that overlap share it, and it ends with the last of them.
class ServiceProxy : public APIProxy {
public:
    using APIProxy::APIProxy;

protected:
    void endCall() override {
        if (!qlLoader().hasRequestsRemaining()) dispose();
    }
};

} // namespace zd
