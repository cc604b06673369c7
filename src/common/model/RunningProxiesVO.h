#pragma once

#include "platform/core/Singleton.h"

#include <string>
#include <string_view>
#include <vector>

namespace zd {

/// The names of the proxies that are running in any core, each once, oldest first.
class RunningProxiesVO : public Singleton<RunningProxiesVO> {
public:
    void addProxy(std::string_view name);
    void removeProxy(std::string_view name) { std::erase(_names, name); }
    void clearVO() { _names.clear(); }

    /// A copy, since whoever walks it may well dispose of a proxy on the way.
    std::vector<std::string> runningProxyNamesAr() const { return _names; }

private:
    friend Singleton;
    RunningProxiesVO() = default;

    std::vector<std::string> _names;
};

} // namespace zd
