/*
 * Passes notes on to the service proxies that do the sending, and changes the user's balances
 * directly. The first note for a service makes and registers its proxy, and later ones find it by
 * name. A note's body must hold the type that its command reads.
 */
#include "common/api/commands/ServiceControllers.h"

#include "common/api/services/AccomplishmentDataSenderProxy.h"
#include "common/api/services/AnalyticsProxies.h"
#include "common/api/services/ErrorReportSenderProxy.h"
#include "common/api/services/SpendCreditsProxy.h"
#include "common/api/services/UserDataProxy.h"
#include "common/model/UserVO.h"
#include "common/tools/QLNotifications.h"
#include "platform/core/Numbers.h"

namespace zd {
namespace {

template <class P>
std::shared_ptr<P> serviceOf(Facade* core) {
    // The core's key goes to the constructor alone, so it has no effect when the proxy is already
    // registered.
    return obtainProxy<P>(*core, core->key());
}

} // namespace

void ErrorReportSenderController::execute(const Notification& note) {
    serviceOf<ErrorReportSenderProxy>(facade())->sendReport(note.body.as<ErrorReport>());
}

void AccomplishmentController::execute(const Notification& note) {
    serviceOf<AccomplishmentDataSenderProxy>(facade())->sendAccomplishment(note.body.as<AccomplishmentEvent>());
}

void CreditsAndPointsController::execute(const Notification& note) {
    // The body is read when a branch calls this, so a note with an unknown name is logged without
    // its body being touched. An int is taken as it is, and otherwise the body must be a double,
    // which is converted.
    const auto amount = [&] { return note.body.find<int>() ? note.body.as<int>() : toInt(note.body.as<double>()); };
    // Spending returns here, so this command neither changes the displayed balance nor sends
    // USER_VO_UPDATED for it.
    if (note.name == QLNotifications::SPEND_CREDITS)
        return serviceOf<SpendCreditsProxy>(facade())->spendCredits(amount());

    UserVO& user = UserVO::getInstance();
    if (note.name == QLNotifications::INCREMENT_CREDITS_DISPLAY)
        user.incrementCredits(amount());
    else if (note.name == QLNotifications::DECREMENT_CREDITS_DISPLAY)
        user.decrementCredits(amount());
    else if (note.name == QLNotifications::INCREMENT_POINTS_DISPLAY)
        user.incrementPoints(amount());
    else
        return QLLogger::switchNotFound(note.name);
    // Sent after the change, so that listeners read the new balance.
    sendNotification(QLNotifications::USER_VO_UPDATED);
}

void UserDataController::execute(const Notification& note) {
    if (note.name == QLNotifications::REQUEST_USER_DATA) {
        // This proxy is made without the core's key, so it does not go through serviceOf().
        obtainProxy<UserDataProxy>(*facade())->requestUserData(note.body.as<std::string>());
    } else if (note.name == QLNotifications::SAVE_USER_DATA) {
        const auto& entry = note.body.as<UserDataEntry>();
        obtainProxy<UserDataProxy>(*facade())->saveUserData(entry.key, entry.data);
    } else {
        QLLogger::switchNotFound(note.name);
    }
}

void ExerciseAnalyticsController::execute(const Notification& note) {
    serviceOf<ExerciseAnalyticsProxy>(facade())->send(note.body.as<ExerciseAnalyticsEvent>());
}

void IntercomAnalyticsController::execute(const Notification& note) {
    serviceOf<IntercomAnalyticsProxy>(facade())->send(note.body.as<IntercomAnalyticsEvent>());
}

} // namespace zd
