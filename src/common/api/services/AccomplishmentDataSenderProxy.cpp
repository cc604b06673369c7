/*
 * Posts an accomplishment and turns the server's answer into exercise results, queued awards and
 * notifications. `sendAccomplishment` clears AccomplishmentVO before sending, and a usable answer
 * then passes through `handleAnswer` and `handleAwards`. There `takeAward` adds every award to one
 * Totals, while the awards that need telling are queued in the AccomplishmentVO singleton. The
 * sums are announced after the last award, so one answer raises the credits display at most once,
 * and the points display likewise.
 */
#include "common/api/services/AccomplishmentDataSenderProxy.h"

#include "common/api/services/ServiceRequests.h"
#include "common/api/services/SharedExerciseResultsVO.h"
#include "common/model/AccomplishmentVO.h"
#include "common/model/FlashVarsVO.h"
#include "common/model/UserVO.h"
#include "common/tools/PopupConsts.h"
#include "common/tools/QLJson.h"
#include "common/tools/QLNotifications.h"

namespace zd {
namespace {

/// What the awards of one answer add up to.
struct Totals {
    // All credits to add to the balance shown. An award with credits 10, task_bonus 5 and exercise
    // results worth 20 adds 35 here, but only 10 to `creditsAward`.
    double credits = 0;
    /// The credits that no other popup tells of.
    double creditsAward = 0;
    // Only exercise results bring points.
    double points = 0;
    bool hasExerciseResults = false;
};

// A null value queues nothing, so `takeAward` can pass on each field without testing it first.
void queueAward(std::string_view type, const Json& value) {
    if (!value.is_null()) AccomplishmentVO::getInstance().addAwardObj(type, QLJson::toText(value));
}

// Overwrites the shared record, so with several results in one answer the last one stays there,
// while the totals add them all up.
void takeExerciseResults(const Json& results, Totals& totals) {
    const auto number = [&](std::string_view key) {
        return QLJson::number(results, key).value_or(SharedExerciseResultsVO::NOT_SET);
    };
    SharedExerciseResultsVO& record = SharedExerciseResultsVO::getInstance();
    // The answer sets neither `subject` nor `wpm`, so without this they would keep the values of
    // an earlier exercise.
    record.clearVO();
    record.accuracy = number("score");
    record.totalSeconds = number("time");
    record.creditsEarned = number("credits");
    record.pointsEarned = number("points");
    record.trophyEarned = QLJson::text(results, "trophy").value_or("");
    record.showPrizeWheel = QLJson::text(results, "prize_wheel") == "show";
    record.setNumOfHintsUsed(number("hints"));

    // A missing number counts as 0 here. The record's NOT_SET is -1 and would lower the sum.
    totals.credits += QLJson::number(results, "credits").value_or(0);
    totals.points += QLJson::number(results, "points").value_or(0);
    totals.hasExerciseResults = true;
}

void takeAward(const Json& award, Totals& totals) {
    const double credits = QLJson::number(award, "credits").value_or(0);
    totals.credits += credits;
    totals.creditsAward += credits;
    queueAward(AccomplishmentVO::AWARD_BADGE, QLJson::field(award, "badge"));
    queueAward(AccomplishmentVO::AWARD_UNLOCK, QLJson::field(award, "unlock"));
    queueAward(AccomplishmentVO::AWARD_GIFTED_SHOP_ITEM, QLJson::field(award, "gifted_shop_item"));
    if (const Json* results = QLJson::object(award, "exercise_results")) takeExerciseResults(*results, totals);
    // The bonus is queued as an award of its own, so its credits go into `credits` and stay out of
    // `creditsAward`. Otherwise two awards would tell of them.
    queueAward(AccomplishmentVO::AWARD_TASK_BONUS, QLJson::field(award, "task_bonus"));
    totals.credits += QLJson::number(award, "task_bonus").value_or(0);
}

} // namespace

void AccomplishmentDataSenderProxy::sendAccomplishment(const AccomplishmentEvent& event) {
    if (UserVO::getInstance().id() == 0) return;
    const auto request = make<AccomplishmentDataRequest>(event);
    // This happens in development HTML too, although nothing is sent there.
    AccomplishmentVO::getInstance().clearVO();
    if (FlashVarsVO::getInstance().isDevelopmentHTML())
        return sendNotification(QLNotifications::SHOW_TIP_POPUP, PopupConsts::DEVELOPMENT_HTML_ACCOMPLISHMENT_TIP);
    showSavingPopup(PopupConsts::SAVING_DATA_MSG);
    send(request);
}

void AccomplishmentDataSenderProxy::onRequestSuccess(QLRequestEvent& event) {
    const auto& request = event.qlRequest<AccomplishmentDataRequest>();
    // Searched for in the raw text, so that a demand to sign in is recognised even when the body
    // is not JSON. Any other body that cannot be parsed is handled as an error, so `answer` holds
    // a value wherever it is dereferenced below.
    const bool loginRequired = request.responseString().find("user_login_required") != std::string::npos;
    const auto answer = request.responseJSON();
    if (!loginRequired && !answer) return onRequestError(event);

    hideSavingPopup();
    if (loginRequired)
        sendNotification(QLNotifications::SHOW_ERROR_POPUP, PopupConsts::UNAUTHORIZED_REQUEST_ERROR);
    else if (QLJson::text(*answer, "token") != request.token())
        QLLogger::debug("Not my token");
    else
        handleAnswer(*answer);
    // Comes last, because it disposes of the proxy once the loader has no requests left. An answer
    // with a foreign or missing token is ignored but still ends the call.
    endCall();
}

void AccomplishmentDataSenderProxy::onRequestError(QLRequestEvent& event) {
    handleRequestError(event, QLError("Error Sending Accomplishment"), PopupConsts::ACCOMPLISHMENT_DATA_SEND_ERROR);
    AccomplishmentVO::getInstance().clearVO();
}

void AccomplishmentDataSenderProxy::handleAnswer(const Json& answer) {
    // Reported errors do not stop the awards of the same answer from being taken.
    if (const Json* errors = QLJson::array(answer, "errors"); errors && !errors->empty())
        sendNotification(QLNotifications::SHOW_ERROR_POPUP, PopupConsts::ACCOMPLISHMENT_DATA_SEND_ERROR);
    if (const Json* awards = QLJson::array(answer, "awards")) handleAwards(*awards);
}

void AccomplishmentDataSenderProxy::handleAwards(const Json& awards) {
    Totals totals;
    for (const Json& award : awards) takeAward(award, totals);

    // Queued before `hasAwardsRemaining` is asked, so that credits alone are enough to open the
    // award popup.
    if (totals.creditsAward > 0) queueAward(AccomplishmentVO::AWARD_CREDITS, totals.creditsAward);
    if (totals.credits > 0) sendNotification(QLNotifications::INCREMENT_CREDITS_DISPLAY, totals.credits);
    if (totals.points > 0) sendNotification(QLNotifications::INCREMENT_POINTS_DISPLAY, totals.points);
    if (AccomplishmentVO::getInstance().hasAwardsRemaining())
        sendNotification(QLNotifications::SHOW_AWARD_SUCCESS_POPUP);
    else
        AccomplishmentVO::getInstance().clearVO();
    // Sent even when no award was queued. By now the shared record is filled in.
    if (totals.hasExerciseResults) sendNotification(QLNotifications::EXERCISE_SEND_REPORT_SUCCESS);
}

} // namespace zd
