#pragma once

#include "platform/time/Clock.h"

#include <string>

namespace zd {

/// Makes the query that keeps an address from being answered out of a cache.
struct URLTimeStamper {
    static std::string getTimeStamp() { return "?" + variable(); }
    static std::string getTimeStampAsAdditionalParameter() { return "&" + variable(); }

private:
    static std::string variable() { return "timestamp=" + std::to_string(Clock::getInstance().epochMillis()); }
};

} // namespace zd
