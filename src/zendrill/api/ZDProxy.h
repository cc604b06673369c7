#pragma once

#include "common/api/proxies/APIProxy.h"

namespace zd {

/// How one call's failures are reported, and what the player is told of them.
struct FailureTexts {
    std::string_view requestError;
    std::string_view tokenError;
    std::string_view popup;
};

/// A proxy whose calls can carry the signed-in player's access token.
class ZDProxy : public APIProxy {
public:
    explicit ZDProxy(std::string_view name, std::string_view facadeKey = {}) : APIProxy(name, facadeKey) {}

protected:
    /// A fresh token is handed over before this returns. A failure goes to `onOAuthTokenLoadError`.
    void fetchOAuthToken(TokenCallback onToken);
    /// The same for a caller that takes the failure itself.
    void fetchOAuthToken(TokenCallback onToken, TokenErrorCallback onError);

    virtual void onOAuthTokenLoadError(const TokenError& failure);
    void handleOAuthTokenLoadError(const TokenError& failure, const FailureTexts& texts);
};

/// A proxy for one kind of call, which fails with that call's texts.
class ZDCallProxy : public ZDProxy {
protected:
    ZDCallProxy(std::string_view name, std::string_view facadeKey, const FailureTexts& texts)
        : ZDProxy(name, facadeKey), _texts(texts) {}

    void onRequestError(QLRequestEvent& event) override;
    void onOAuthTokenLoadError(const TokenError& failure) override { handleOAuthTokenLoadError(failure, _texts); }

private:
    FailureTexts _texts;
};

} // namespace zd
