/*
 * Holds the two addresses for opening another app, and logs them without any query of the app's
 * own address.
 */
#include "common/model/ExternalAppURIObject.h"

#include "common/tools/QLJson.h"
#include "common/tools/QLLogger.h"
#include "common/tools/URLCoder.h"

namespace zd {

ExternalAppURIObject::ExternalAppURIObject(std::string uriScheme, std::string fallbackStoreURL)
    : _installedAppURL(std::move(uriScheme)), _fallbackStoreURL(std::move(fallbackStoreURL)) {
    QLLogger::debug("_installedAppURL = " + _installedAppURL.substr(0, _installedAppURL.find('?')));
    QLLogger::debug("_fallbackStoreURL = " + _fallbackStoreURL);
}

ExternalAppURIObject::ExternalAppURIObject(std::string uriScheme, std::string fallbackStoreURL, const Json& parameters)
    : ExternalAppURIObject(std::move(uriScheme), std::move(fallbackStoreURL)) {
    // Runs after the delegated constructor has done its logging, which keeps the parameters out of
    // the log. Keep that order when changing either constructor.
    if (!parameters.is_null()) _installedAppURL += "?" + URLCoder::escape(QLJson::stringify(parameters));
}

} // namespace zd
