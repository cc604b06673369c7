#pragma once

#include "common/tools/JsonFwd.h"

#include <string>

namespace zd {

/// Another app to open: the address that opens it, and its store page for when it is not installed.
class ExternalAppURIObject {
public:
    ExternalAppURIObject(std::string uriScheme, std::string fallbackStoreURL);
    /// Parameters that are not null follow a "?" as escaped JSON. They may hold a password, so are never logged.
    ExternalAppURIObject(std::string uriScheme, std::string fallbackStoreURL, const Json& parameters);

    const std::string& installedAppURL() const { return _installedAppURL; }
    const std::string& fallbackStoreURL() const { return _fallbackStoreURL; }

private:
    std::string _installedAppURL;
    std::string _fallbackStoreURL;
};

} // namespace zd
