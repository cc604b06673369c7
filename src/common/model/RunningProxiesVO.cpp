/*
 * Adds a proxy's name to the running list; a name already there keeps its place and causes a
 * warning.
 */
#include "common/model/RunningProxiesVO.h"

#include "common/tools/QLLogger.h"

#include <algorithm>

namespace zd {

void RunningProxiesVO::addProxy(std::string_view name) {
    if (std::find(_names.begin(), _names.end(), name) != _names.end())
        return QLLogger::warning(std::string(name) + " already in _runningProxyNamesAr");
    _names.emplace_back(name);
}

} // namespace zd
