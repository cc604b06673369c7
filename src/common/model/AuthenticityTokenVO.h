#pragma once

#include "platform/core/Singleton.h"

#include <optional>
#include <string>

namespace zd {

/// The token that the shared requests send as their "authenticity_token".
class AuthenticityTokenVO : public Singleton<AuthenticityTokenVO> {
public:
    const std::optional<std::string>& authenticityToken() const { return _token; }
    /// An absent token leaves the old one.
    void setAuthenticityToken(std::optional<std::string> token) {
        if (token) _token = std::move(token);
    }

private:
    friend Singleton;
    AuthenticityTokenVO() = default;

    std::optional<std::string> _token;
};

} // namespace zd
