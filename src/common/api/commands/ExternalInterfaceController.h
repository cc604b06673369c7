#pragma once

#include "common/api/QLController.h"

namespace zd {

/// The body of MAKE_EXTERNAL_INTERFACE_CALL.
struct ExternalInterfaceCall {
    std::string className;
    std::string javascriptFunctionName;
    std::vector<Body> extraParametersAr;
};

/// The body of MAKE_FLASH_BRIDGE_EXTERNAL_INTERFACE_CALL.
struct BridgeCall {
    std::string javascriptFunctionName;
    std::map<std::string, Body> extraParamsObj;
};

/// Hands calls meant for a hosting web page to two hooks, which do nothing in an app that has no such page.
class ExternalInterfaceController : public QLController {
public:
    void execute(const Notification& note) override;

protected:
    virtual void makeExternalInterfaceCall(const ExternalInterfaceCall&) {}
    virtual void makeBridgeCall(const BridgeCall&) {}
};

} // namespace zd
