#include "common/api/proxies/RunningProxy.h"

#include "common/model/RunningProxiesVO.h"
#include "platform/mvc/Facade.h"

#include <algorithm>

namespace zd {
namespace {

/// The record holds a name once, yet each core may run a proxy of that name. It stays until the last has ended.
struct NameHolders : Singleton<NameHolders> {
    std::vector<Weak<RunningProxy>> proxies;
};

} // namespace

RunningProxy::RunningProxy(std::string_view proxyName, std::string_view facadeKey) : Trailed(proxyName) {
    if (!facadeKey.empty()) initializeNotifier(facadeKey);
    NameHolders::getInstance().proxies.emplace_back(this);
    RunningProxiesVO::getInstance().addProxy(proxyName);
}

void RunningProxy::forEachIn(const Facade& core, const std::function<void(Proxy&)>& visit) {
    for (const std::string& name : RunningProxiesVO::getInstance().runningProxyNamesAr())
        if (Proxy* proxy = core.retrieveProxy(name)) visit(*proxy);
}

void RunningProxy::dispose() {
    if (std::exchange(_disposed, true)) return;

    auto& holders = NameHolders::getInstance().proxies;
    std::erase_if(holders, [](const auto& holder) { return !holder || holder->isDisposed(); });
    if (std::none_of(holders.begin(), holders.end(), [this](const auto& holder) { return holder->name() == name(); }))
        RunningProxiesVO::getInstance().removeProxy(name());

    if (Facade* core = facade(); core && core->retrieveProxy(name()) == this) core->removeProxy(name());
}

} // namespace zd
