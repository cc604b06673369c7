#pragma once

#include "common/api/proxies/NetProxy.h"
#include "common/api/requests/TypedLoader.h"
#include "common/api/tokens/TokenCache.h"
#include "platform/host/Application.h"

#include <optional>

namespace zd {

/// A proxy for calls to a server. Each request ends in one of three hooks, and every failure can be handled alike.
class APIProxy : public NetProxy {
public:
    explicit APIProxy(std::string_view name, std::string_view facadeKey = {},
                      std::shared_ptr<QLLoader> loader = make<APILoader>());

    bool isPaused() const override { return NetProxy::isPaused() || !_heldFetches.empty(); }
    void start() override;
    void dispose() override;

    /// Whether this is a kept call whose popup, with Retry beside OK, says this.
    bool awaitsAnswerTo(std::string_view popupText) const;
    /// Ends a kept call unanswered, as the player has chosen: OK on its popup, a sign-out and a page's next game all
    /// come here. Leaving is free again, unless something else holds it.
    void giveUpCall() override;

protected:
    /// Asks a token cache, handing it the two callbacks.
    using TokenFetch = std::function<void(TokenCallback, TokenErrorCallback)>;

    /// For a call that must not be lost. When it or its token fetch starts offline or gets no answer, the proxy
    /// pauses, stays registered and asks for the no-connection popup; Retry, or the app's return to the foreground,
    /// repeats the fetch or resends the identical request. A server's refusal shows the call's error popup whatever
    /// the probe says.
    void holdUntilAnswered() { _holdsUntilAnswered = true; }
    /// For a call whose loss would lose a finished game: a refusal by the server, or by the token server, keeps it
    /// too, and its error popup offers Retry beside OK, which gives it up. A call refused with 401 is first sent once
    /// more with a fresh token where `forgetRefusedToken` can have one. From the moment the call is sent until it is
    /// through or given up, leaving the app asks first.
    void keepThroughEveryFailure() {
        holdUntilAnswered();
        _keepsThroughRefusals = true;
    }
    /// For a call refused with 401: forgets the token that it carried, so that the next try fetches another, and says
    /// whether there is one to fetch.
    virtual bool forgetRefusedToken() { return false; }

    /// A call that was held shows this popup again when it goes on.
    void showSavingPopup(std::string_view text);
    void hideSavingPopup();

    /// Neither callback is called once the proxy has been disposed of.
    void fetchToken(TokenFetch fetch, TokenCallback onToken, TokenErrorCallback onError);
    /// Fetches the signed-in user's JSON web token. A failure goes to `onJsonWebTokenLoadError`.
    void fetchJsonWebToken(TokenCallback onToken);

    /// A status of 200 to 299. An answer that makes no sense should be passed on to `onRequestError`.
    virtual void onRequestSuccess(QLRequestEvent&) {}
    /// A status of 400 to 599, or an answer refused for its length.
    virtual void onRequestError(QLRequestEvent& event);
    /// No connection, a time-out or a redirection. Unless the call is held, it goes to `onRequestError`.
    virtual void onRequestUnanswered(QLRequestEvent& event);
    virtual void onJsonWebTokenLoadError(const TokenError& failure);

    /// Each hides the waiting popup, files a report and shows the popup text, or for a 401 the logged-out text; without
    /// a connection it asks for the no-connection popup instead. Then it ends the call, unless the call is kept through
    /// every failure. A token refused with 401 is not reported, nor a kept call's first 401 that a fresh token answers.
    void handleRequestError(QLRequestEvent& event, const QLError& error, std::string_view popupText,
                            const LogValues& errorParams = {});
    void handleTokenLoadError(const TokenError& failure, const QLError& error, std::string_view popupText,
                              const LogValues& errorParams = {});

    /// What follows a handled failure.
    virtual void endCall() { dispose(); }
    void goOn() override;
    /// Sends the stopped and held requests again.
    virtual void resendStopped() { NetProxy::goOn(); }

private:
    void onReceivedResponse(QLRequestEvent& event);
    /// Hides the waiting popup, and says whether the failure is to be told as such or as a lost connection.
    bool beginFailure();
    /// The call's own text, or for a 401 the logged-out text.
    static std::string_view popupTextFor(int status, std::string_view popupText);
    void showErrorPopup(int status, std::string_view popupText);
    /// From the first step of a kept call on.
    void holdLeaving();
    /// Pauses with the failed step held, and shows the popup text, or for a 401 the logged-out text, with Retry.
    void offerRetry(int status, std::string_view popupText);

    bool _holdsUntilAnswered = false;
    bool _keepsThroughRefusals = false;
    std::vector<std::function<void()>> _heldFetches;
    /// The token fetch that failed last, for a call that may be kept after it.
    std::function<void()> _failedFetch;
    std::string _savingPopupText;
    /// What the popup with Retry says while the call waits for an answer to it.
    std::string _retryPopupText;
    bool _hasRenewedToken = false;
    std::optional<LeavingHold> _leavingHold;
};

/// An APIProxy whose requests are for pictures and movies.
class AssetProxy : public APIProxy {
public:
    AssetProxy(std::string_view name, std::string_view facadeKey) : APIProxy(name, facadeKey, make<AssetLoader>()) {}
};

} // namespace zd
