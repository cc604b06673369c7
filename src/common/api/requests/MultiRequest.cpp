/*
 * Keeps a table of request kinds and, when loading, applies the method and set-up of its own kind
 * before the base class sends.
 */
#include "common/api/requests/MultiRequest.h"

#include "common/tools/QLLogger.h"

namespace zd {

void MultiRequest::registerSubtype(std::string_view type, std::function<void()> setUp, std::string_view method) {
    const std::string name(type);
    if (_subtypes.count(name) > 0) QLLogger::warning("Overwriting the request subtype: " + name);
    _subtypes[name] = {std::move(setUp), std::string(method)};
}

void MultiRequest::load() {
    const auto found = _subtypes.find(_subType);
    if (found == _subtypes.end()) return QLLogger::warning("Request subtype \"" + _subType + "\" is undefined.");
    // A method that setMethod() does not know leaves the former one in place.
    setMethod(found->second.method);
    found->second.setUp();
    APIRequest::load();
}

} // namespace zd
