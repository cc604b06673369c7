/*
 * Declares a post request that is complete once constructed, and that keeps the user name and
 * password it was built from until it is destroyed.
 */
#pragma once

#include "common/api/requests/APIRequest.h"

namespace zd {

/// The learning platform's password grant.
class QLOAuthTokenRequest : public APIPostRequest {
public:
    QLOAuthTokenRequest(std::string username, std::string password);
    ~QLOAuthTokenRequest() override;

    const std::string& username() const { return _username; }
    const std::string& password() const { return _password; }

private:
    std::string _username;
    std::string _password;
};

} // namespace zd
