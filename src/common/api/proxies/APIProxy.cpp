/*
 * Carries a server call from token fetch to answer, and decides what becomes of it when a step
 * fails. An ordinary call reports the failure, shows a popup and is disposed of. A held call keeps
 * its failed step, a request in the loader or a fetch in _heldFetches, and pauses until goOn()
 * repeats it. A call kept through refusals also holds back leaving the app, from its first step
 * until dispose(). Subclasses choose the mode and override the hooks.
 */
#include "common/api/proxies/APIProxy.h"

#include "common/api/requests/FailureReport.h"
#include "common/api/tokens/JsonWebTokenMonitor.h"
#include "common/model/ErrorVO.h"
#include "common/model/UserVO.h"
#include "common/tools/PopupConsts.h"
#include "common/tools/QLJson.h"
#include "common/tools/QLNotifications.h"
#include "common/tools/Secrets.h"

namespace zd {
namespace {

// Where both sets of values have the same key, the one from errorParams wins. Masking comes after
// the merge, so that it covers both.
void report(const QLError& error, const LogValues& details, const LogValues& errorParams) {
    Json values = details.json();
    if (errorParams.json().is_object()) values.update(errorParams.json());
    QLLogger::error(error, Secrets::maskJson(std::move(values)));
}

} // namespace

// The pointers name virtual hooks, so an event reaches the subclass's override. Client and server
// errors share one hook, which can tell them apart by the status code.
APIProxy::APIProxy(std::string_view name, std::string_view facadeKey, std::shared_ptr<QLLoader> loader)
    : NetProxy(name, facadeKey, std::move(loader)) {
    qlLoader().addEventListener(QLRequestEvent::STATUS_SUCCESS, this, &APIProxy::onRequestSuccess);
    qlLoader().addEventListener(QLRequestEvent::STATUS_CLIENT_ERROR, this, &APIProxy::onRequestError);
    qlLoader().addEventListener(QLRequestEvent::STATUS_SERVER_ERROR, this, &APIProxy::onRequestError);
    qlLoader().addEventListener(QLLoader::RECEIVED_RESPONSE, this, &APIProxy::onReceivedResponse);
}

void APIProxy::start() {
    holdLeaving();
    NetProxy::start();
}

void APIProxy::dispose() {
    _leavingHold.reset();
    NetProxy::dispose();
}

// The empty text means that no popup is waiting, so an empty popup text must not match it.
bool APIProxy::awaitsAnswerTo(std::string_view popupText) const {
    return !isDisposed() && !_retryPopupText.empty() && _retryPopupText == popupText;
}

void APIProxy::giveUpCall() {
    // Nothing of this call is left for Retry to take up.
    ErrorVO& failure = ErrorVO::getInstance();
    // Another proxy's name is left in place, so that its own retry still works.
    if (failure.curProxyName == name()) failure.curProxyName.clear();
    dispose();
}

void APIProxy::holdLeaving() {
    // One hold serves the whole call, however many steps ask for it. A disposed proxy takes none,
    // since dispose() has already released it.
    if (_keepsThroughRefusals && !_leavingHold && !isDisposed()) _leavingHold.emplace();
}

void APIProxy::showSavingPopup(std::string_view text) {
    _savingPopupText = text;
    sendNotification(QLNotifications::SHOW_SAVING_POPUP, text);
}

// Clearing the text is what keeps goOn() from showing the popup again.
void APIProxy::hideSavingPopup() {
    _savingPopupText.clear();
    sendNotification(QLNotifications::HIDE_SAVING_POPUP);
}

void APIProxy::fetchToken(TokenFetch fetch, TokenCallback onToken, TokenErrorCallback onError) {
    // Holds copies of the arguments, so the whole fetch can be repeated later, with its connection
    // check.
    const auto again = [this, fetch, onToken, onError] { fetchToken(fetch, onToken, onError); };
    const auto hold = [this, again] {
        _heldFetches.emplace_back(again);
        handleNoInternetConnection();
    };
    holdLeaving();
    if (_holdsUntilAnswered && !isConnectedToInternet()) return hold();

    // The cache may answer after the proxy has gone. The weak reference is tested before the
    // callbacks touch any member.
    const auto isRunning = [self = Weak<APIProxy>(this)] { return self && !self->isDisposed(); };
    fetch(
        [isRunning, onToken](const std::string& token) {
            if (isRunning()) onToken(token);
        },
        [this, isRunning, hold, again, onError](const TokenError& failure) {
            if (!isRunning()) return;
            if (_holdsUntilAnswered && failure.unanswered()) return hold();
            // Stored before onError runs, because that may lead to handleTokenLoadError(), which
            // moves the fetch to the held ones.
            if (_keepsThroughRefusals) _failedFetch = again;
            onError(failure);
        });
}

void APIProxy::fetchJsonWebToken(TokenCallback onToken) {
    const auto fetch = [](TokenCallback onComplete, TokenErrorCallback onError) {
        JsonWebTokenMonitor::getInstance().retrieveJsonWebToken(UserVO::getInstance().id(), std::move(onComplete),
                                                                std::move(onError));
    };
    fetchToken(fetch, std::move(onToken), [this](const TokenError& failure) { onJsonWebTokenLoadError(failure); });
}

// This default logs and leaves the call open, so an override has to end it, for instance through
// handleRequestError().
void APIProxy::onRequestError(QLRequestEvent&) {
    QLLogger::error(QLError("onRequestError was not implemented by child class"));
}

void APIProxy::onRequestUnanswered(QLRequestEvent& event) {
    if (!_holdsUntilAnswered) return onRequestError(event);
    qlLoader().holdForRetry(event.qlRequest());
    handleNoInternetConnection();
}

void APIProxy::onJsonWebTokenLoadError(const TokenError&) {
    QLLogger::error(QLError("onJsonWebTokenLoadError was not implemented by child class"));
}

void APIProxy::handleRequestError(QLRequestEvent& event, const QLError& error, std::string_view popupText,
                                  const LogValues& errorParams) {
    const int status = event.statusCode();
    if (beginFailure()) {
        if (_keepsThroughRefusals) {
            // Held before the choice below, since going on at once and a later Retry both resend
            // it. The first 401 with a token to forget sets _hasRenewedToken and goes on without a
            // popup; a second 401 finds the flag set and is reported.
            qlLoader().holdForRetry(event.qlRequest());
            // A token can lapse at any moment, so a first refusal of one is not yet a failure.
            if (status == QLRequestEvent::STATUS_CODE_UNAUTHORIZED && forgetRefusedToken() &&
                !std::exchange(_hasRenewedToken, true))
                return goOn();
            report(error, failureReport(event.qlRequest()), errorParams);
            return offerRetry(status, popupText);
        }
        report(error, failureReport(event.qlRequest()), errorParams);
        showErrorPopup(status, popupText);
    }
    // Reached by calls that are not kept through refusals, and by those that beginFailure() has
    // treated as a lost connection.
    endCall();
}

void APIProxy::handleTokenLoadError(const TokenError& failure, const QLError& error, std::string_view popupText,
                                    const LogValues& errorParams) {
    if (beginFailure()) {
        if (failure.httpStatus != QLRequestEvent::STATUS_CODE_UNAUTHORIZED)
            report(error, {{"ioErrorEvent", failure.text}, {"httpStatus", failure.httpStatus}}, errorParams);
        if (_keepsThroughRefusals && _failedFetch) {
            // Moving the fetch makes isPaused() true and lets goOn() repeat it, and leaves
            // _failedFetch empty until another fetch fails.
            _heldFetches.push_back(std::exchange(_failedFetch, {}));
            return offerRetry(failure.httpStatus, popupText);
        }
        showErrorPopup(failure.httpStatus, popupText);
    }
    endCall();
}

void APIProxy::goOn() {
    // Once the call goes on, OK on the old popup must no longer give it up.
    _retryPopupText.clear();
    if (_holdsUntilAnswered && !_savingPopupText.empty())
        sendNotification(QLNotifications::SHOW_SAVING_POPUP, _savingPopupText);
    resendStopped();
    // The list is emptied before the fetches run, because one that is still offline adds itself to
    // _heldFetches again. Looping over the member itself would break when it grows.
    for (const auto& fetch : std::exchange(_heldFetches, {})) fetch();
}

void APIProxy::offerRetry(int status, std::string_view popupText) {
    pause();
    // Stored before the popup is asked for, and in the form shown, so that awaitsAnswerTo() can
    // match the text that comes back with OK, including the one for a 401.
    _retryPopupText = popupTextFor(status, popupText);
    sendNotification(QLNotifications::SHOW_RETRY_ERROR_POPUP, _retryPopupText);
}

// Takes up what the status events do not settle. An answer of acceptable length with a proper
// status passes through untouched.
void APIProxy::onReceivedResponse(QLRequestEvent& event) {
    // A server that sends too long an answer is there, and has failed the call.
    if (event.qlRequest().answerTooLong())
        onRequestError(event);
    else if (!isAnswer(event.statusCode()))
        onRequestUnanswered(event);
}

bool APIProxy::beginFailure() {
    // The text stays, as a kept call shows the waiting popup again when it goes on.
    sendNotification(QLNotifications::HIDE_SAVING_POPUP);
    // A held call counts as failed even when the probe says offline, since it can still be
    // retried. For others a lost connection replaces the error popup, and false tells the caller
    // to skip its report.
    if (_holdsUntilAnswered || isConnectedToInternet()) return true;
    handleNoInternetConnection();
    return false;
}

std::string_view APIProxy::popupTextFor(int status, std::string_view popupText) {
    return status == QLRequestEvent::STATUS_CODE_UNAUTHORIZED ? PopupConsts::UNAUTHORIZED_REQUEST_ERROR : popupText;
}

void APIProxy::showErrorPopup(int status, std::string_view popupText) {
    sendNotification(QLNotifications::SHOW_ERROR_POPUP, popupTextFor(status, popupText));
}

} // namespace zd
