#include "common/model/ServerBase.h"

#include "common/model/Settings.h"
#include "common/tools/QLLogger.h"

namespace zd {

const std::string& ServerBase::current() const {
    if (_current) return *_current;

    // The choice is made before any report, because an error notice names the current servers.
    const std::string& environment = Settings::getInstance().environment;
    _current = _production;
    if (environment == Settings::STAGING)
        _current = _staging;
    else if (environment == Settings::DEMO && _demo)
        _current = _demo;
    else if (environment != Settings::PRODUCTION)
        QLLogger::switchNotFound(environment);
    return *_current;
}

} // namespace zd
