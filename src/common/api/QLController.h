#pragma once

#include "common/model/Trailed.h"
#include "platform/mvc/Facade.h"

namespace zd {

/// The core's proxy named P::NAME. If there is none, one is first made from the arguments and registered.
template <class P, class... Arguments>
std::shared_ptr<P> obtainProxy(Facade& core, Arguments&&... arguments) {
    if (P* registered = core.retrieveProxy<P>(P::NAME)) return share(registered);
    const auto proxy = make<P>(std::forward<Arguments>(arguments)...);
    core.registerProxy(proxy);
    return proxy;
}

/// The base of every command. What it sends is recorded in the trail that error notices carry.
class QLController : public Trailed<Command> {};

} // namespace zd
