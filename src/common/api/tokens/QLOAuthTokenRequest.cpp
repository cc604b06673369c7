/*
 * Builds the password grant as a time-stamped JSON post when constructed, and wipes its password
 * member when destroyed.
 */
#include "common/api/tokens/QLOAuthTokenRequest.h"

#include "common/api/QLRequestConsts.h"
#include "common/tools/QLJson.h"
#include "common/tools/Secrets.h"
#include "common/tools/URLTimeStamper.h"

namespace zd {

QLOAuthTokenRequest::QLOAuthTokenRequest(std::string username, std::string password)
    : _username(std::move(username)), _password(std::move(password)) {
    setUrl(QLRequestConsts::OAUTH_TOKEN() + URLTimeStamper::getTimeStamp());
    setContentType(CONTENT_JSON);
    // Going through QLJson escapes quotes and backslashes in the name or password, which would
    // otherwise break the body.
    setRequestBody(QLJson::stringify({{"grant_type", "password"}, {"username", _username}, {"password", _password}}));
}

QLOAuthTokenRequest::~QLOAuthTokenRequest() {
    Secrets::wipe(_password);
}

} // namespace zd
