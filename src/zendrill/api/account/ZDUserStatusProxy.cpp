/*
 * Keeps the signed-in player's counts of friend requests and challenges current by asking the
 * server on a repeating timer. Each poll fetches a token, then sends a request, and the answer is
 * measured against the counts in ZDUserVO before it replaces them. A stop can fall between the
 * token and the request, so both token callbacks carry the value that _stops had when the poll
 * began and do nothing once it has changed.
 */
#include "zendrill/api/account/ZDUserStatusProxy.h"

#include "common/tools/PopupConsts.h"
#include "common/tools/QLJson.h"
#include "zendrill/api/account/AccountRequests.h"
#include "zendrill/model/ZDLauncherNotifications.h"
#include "zendrill/model/ZDUserVO.h"
#include "zendrill/model/ZendrillModuleNotifications.h"

namespace zd {
namespace {

constexpr FailureTexts STATUS_FAILURE{"Zendrill - Could not load user status",
                                      "Zendrill - OAUTH - Could not load user status.",
                                      PopupConsts::ZD_USER_STATUS_PROXY_LOAD_ERROR};

constexpr Seconds INTERVAL_ON_REGISTER{5};

// A negative count is refused like one that cannot be read: -1 gives none, 0 passes.
std::optional<int> countOf(const Json& answer, std::string_view key) {
    const auto count = QLJson::integer(answer, key);
    return count && *count >= 0 ? count : std::nullopt;
}

// Going from 2 to 5 gives 3, but from 5 to 2 gives 0, so listeners never get a negative rise.
int rise(int before, int now) {
    return now > before ? now - before : 0;
}

} // namespace

ZDUserStatusProxy::ZDUserStatusProxy() : ZDCallProxy(NAME, ZendrillModuleNotifications::FACADE_KEY, STATUS_FAILURE) {}

void ZDUserStatusProxy::onRegister() {
    startStatusPoll(INTERVAL_ON_REGISTER);
}

void ZDUserStatusProxy::dispose() {
    _timer.stop();
    ZDCallProxy::dispose();
}

void ZDUserStatusProxy::startStatusPoll(Seconds interval) {
    if (isDisposed()) return;
    _timer.startRepeating(interval, [this] { requestUserStatus(); });
    requestUserStatus();
}

void ZDUserStatusProxy::stopStatusPoll() {
    _timer.stop();
    ++_stops;
    // This covers requests already handed to the loader, while the raised _stops covers polls
    // still waiting for a token.
    qlLoader().dropRequests();
}

void ZDUserStatusProxy::requestUserStatus() {
    const int userId = ZDUserVO::getInstance().zdUserId;
    if (userId == 0) return;
    fetchOAuthToken(
        [this, userId, stops = _stops](const std::string& token) {
            if (stops == _stops) send(make<ZDUserStatusRequest>(token, userId));
        },
        [this, stops = _stops](const TokenError& failure) {
            // An unanswered token call is left alone, since the next tick tries again.
            if (stops == _stops && !failure.unanswered()) onOAuthTokenLoadError(failure);
        });
}

void ZDUserStatusProxy::onRequestSuccess(QLRequestEvent& event) {
    const Json answer = event.qlRequest<APIRequest>().responseJSON().value_or(Json());
    const auto friends = countOf(answer, "friendRequests");
    const auto challenges = countOf(answer, "requestedChallenges");
    if (!friends || !challenges) return onRequestError(event);

    ZDUserVO& user = ZDUserVO::getInstance();
    // The rises need the old counts, so this must come before the two assignments below.
    sendNotification(
        ZDLauncherNotifications::USER_STATUS_UPDATE,
        UserStatusUpdate{rise(user.numFriendRequests, *friends), rise(user.numChallengeRequests, *challenges)});
    user.numFriendRequests = *friends;
    user.numChallengeRequests = *challenges;
}

} // namespace zd
