/*
 * Asks the server who the signed-in player is and decides whether to let them in. The token is
 * fetched with the name and password in ZDUserVO, so these must be set first. The answer then goes
 * one of three ways: a full description admits the player, a listed error turns them away with a
 * fitting popup, and anything else is treated as a failed call. Admission fills ZDUserVO before
 * the main menu is asked for.
 */
#include "zendrill/api/account/ZDUserInfoProxy.h"

#include "common/model/LocalLoginStoreVO.h"
#include "common/model/QLTracker.h"
#include "common/tools/PopupConsts.h"
#include "common/tools/QLJson.h"
#include "common/tools/QLNotifications.h"
#include "common/tools/Secrets.h"
#include "common/tools/StringTool.h"
#include "zendrill/api/account/AccountRequests.h"
#include "zendrill/model/ZDLauncherNotifications.h"
#include "zendrill/model/ZDTrackEvents.h"
#include "zendrill/model/ZDUserVO.h"
#include "zendrill/model/ZendrillModuleNotifications.h"

namespace zd {
namespace {

constexpr FailureTexts USER_INFO_FAILURE{"Zendrill - Could not load request for user info",
                                         "Zendrill - OAUTH - Could not load request for user info.",
                                         PopupConsts::ZD_USER_PROXY_LOAD_ERROR};

// This text and the next are compared whole with the server's, so a difference of one character
// sends the player to the general error popup.
constexpr std::string_view COMPETITION_NOT_RUNNING = "Competition not running";
constexpr std::string_view YEAR_LEVEL_MISSING = "Missing mandatory fields in user record returned from Quorlane.";

/// None when the answer lists no error.
std::optional<std::string> firstError(const Json& answer) {
    // Only the first error is read. One that isn't text gives none, the same as an empty list.
    const Json* errors = QLJson::array(answer, "errors");
    return errors && !errors->empty() ? QLJson::text(errors->front()) : std::nullopt;
}

} // namespace

ZDUserInfoProxy::ZDUserInfoProxy() : ZDCallProxy(NAME, ZendrillModuleNotifications::FACADE_KEY, USER_INFO_FAILURE) {
    leaveOutLogoutButton();
}

void ZDUserInfoProxy::requestUserInfo() {
    showSavingPopup(PopupConsts::LOADING_DATA_MSG);
    // Runs only when a token was obtained; otherwise onOAuthTokenLoadError takes over and no
    // request is sent.
    fetchOAuthToken([this](const std::string& token) { send(make<ZDUserInfoRequest>(token)); });
}

void ZDUserInfoProxy::onRequestSuccess(QLRequestEvent& event) {
    const Json answer = event.qlRequest<APIRequest>().responseJSON().value_or(Json());
    const auto reason = firstError(answer);
    const auto userId = QLJson::looseInteger(answer, "id");
    const auto competitionId = QLJson::looseInteger(answer, "currentCompetition");
    // Any content in "errors" rules this out, even when no text could be read from it. So a reason
    // and a described player never occur together.
    const bool describesPlayer = QLJson::field(answer, "errors").empty() && userId && competitionId;
    // Past this line exactly one of the two holds, which is what makes the dereferences below
    // valid. An answer with an id of 7 but no competition and no errors goes to onRequestError,
    // while the same answer with a competition of 3 admits the player.
    if (!reason && !describesPlayer) return onRequestError(event);

    QLTracker::trackEvent(ZDAnonymousEvent(ZDAnonymousEvent::LOGIN_SUCCESS));
    hideSavingPopup();
    // The round only chooses a background, so the lack of one keeps nobody out.
    if (describesPlayer)
        admit(*userId, *competitionId, QLJson::looseInteger(answer, "currentRoundNumber").value_or(0));
    else
        turnAway(*reason, event.qlRequest());
    dispose();
}

// Also called for a successful answer that can't be used, so both cases are tracked under the same
// event.
void ZDUserInfoProxy::onRequestError(QLRequestEvent& event) {
    QLTracker::trackEvent(ZDAnonymousEvent(ZDAnonymousEvent::LOGIN_FAIL, ZDAnonymousEvent::USER_INFO_REQUEST_ERROR));
    ZDCallProxy::onRequestError(event);
}

// Has its own event, so that a failed token fetch can be told from a failed request in the
// tracking.
void ZDUserInfoProxy::onOAuthTokenLoadError(const TokenError& failure) {
    QLTracker::trackEvent(ZDAnonymousEvent(ZDAnonymousEvent::LOGIN_FAIL, ZDAnonymousEvent::USER_INFO_OAUTH_ERROR));
    ZDCallProxy::onOAuthTokenLoadError(failure);
}

// The round number may be 0, which stands for an answer that gave none.
void ZDUserInfoProxy::admit(int userId, int competitionId, int roundNumber) {
    LocalLoginStoreVO::getInstance().clearTempUser();
    LocalLoginStoreVO::getInstance().save();

    ZDUserVO& user = ZDUserVO::getInstance();
    user.zdUserId = userId;
    user.competitionId = competitionId;
    user.currentRoundNum = roundNumber;
    // Comes after the fields above are set, and before the menu is asked for, so that neither
    // works with the previous values.
    user.populateQLUserVO();
    sendNotification(ZDLauncherNotifications::LOAD_MAIN_MENU);
}

// The request must have "auth_token" among its URL variables, as the ZDRequest constructor
// ensures, because reading a missing one would throw. It is needed only to mask the token in the
// log.
void ZDUserInfoProxy::turnAway(const std::string& reason, const QLRequest& request) {
    LocalLoginStoreVO::getInstance().deleteTempUser();
    LocalLoginStoreVO::getInstance().save();

    if (reason == COMPETITION_NOT_RUNNING) {
        sendNotification(QLNotifications::SHOW_ALERT_POPUP, PopupConsts::ZD_COMPETITION_NOT_RUNNING_ALERT);
    } else if (reason == YEAR_LEVEL_MISSING) {
        // This reason has an event of its own, which counts how often players meet the popup about
        // incomplete details.
        QLTracker::trackEvent(ZDAuthenticatedEvent(ZDAuthenticatedEvent::NULL_YEAR_LEVEL_POPUP));
        sendNotification(QLNotifications::SHOW_ALERT_POPUP, PopupConsts::ZD_INCOMPLETE_SIGNUP_DETAILS_ALERT);
    } else {
        // The server's text may quote the token.
        const std::string token = request.urlVariables().get("auth_token").value();
        // An unknown reason is logged with its text, so that a new message from the server can be
        // recognised, but with each occurrence of the token replaced by the mask.
        QLLogger::error(QLError(std::string(QLError::SWITCH_NOT_FOUND) + "Unexpected ZD Error message"),
                        {{"sw", StringTool::replaceAll(reason, token, Secrets::MASK)}});
        // The player sees the same popup text as after a failed call, and not the server's
        // wording.
        sendNotification(QLNotifications::SHOW_ERROR_POPUP, USER_INFO_FAILURE.popup);
    }
}

} // namespace zd
