/*
 * Builds the requests of the service proxies: each constructor picks the URL and packs its event
 * or values into URL variables. Structured data travels as JSON text inside a single variable. The
 * posts for the signed-in user go through `sign`, whereas the data store is given its user id by
 * the caller and adds the authenticity token only when it saves.
 */
#include "common/api/services/ServiceRequests.h"

#include "common/api/QLRequestConsts.h"
#include "common/model/AuthenticityTokenVO.h"
#include "common/model/UserVO.h"
#include "common/tools/AccomplishmentConsts.h"
#include "common/tools/AccomplishmentEvent.h"
#include "common/tools/ExerciseAnalyticsEvent.h"
#include "common/tools/IntercomAnalyticsEvent.h"
#include "common/tools/QLJson.h"
#include "common/tools/QLLogger.h"
#include "platform/net/Url.h"

namespace zd {
namespace {

// Without a token the variable is still sent, but empty.
void addAuthenticityToken(QLRequest& request) {
    request.setUrlVariable("authenticity_token", AuthenticityTokenVO::getInstance().authenticityToken().value_or(""));
}

/// Says who is writing: the authenticity token, and the signed-in user's id under the name that the service uses.
void sign(QLRequest& request, std::string_view idName) {
    addAuthenticityToken(request);
    request.setUrlVariable(idName, std::to_string(UserVO::getInstance().id()));
}

// An absent text becomes a JSON null, so its key stays in the data.
Json textOrNull(const std::optional<std::string>& text) {
    return text ? Json(*text) : Json();
}

/// A segment of dots alone would move about in the path.
std::string pathSegment(std::string_view text) {
    if (text == ".") return "%2E";
    return text == ".." ? "%2E%2E" : percentEncode(text);
}

} // namespace

// The token is kept as well as sent, because the proxy compares it with the one in the answer.
AccomplishmentDataRequest::AccomplishmentDataRequest(const AccomplishmentEvent& event) : _token(event.token()) {
    using Types = AccomplishmentConsts;
    const std::string& type = event.accomplishmentType();
    Json data{{"type", type}, {"token", _token}, {"accomplishments", event.accomplishments()}};
    // The type decides the key for the name: a game's goes under "name", an exercise's under
    // "exercise_key". An unknown type is logged and its data carries no name.
    if (type == Types::TYPE_GAME || type == Types::TYPE_PRIZEWHEEL || type == Types::TYPE_QUESTS)
        data["name"] = event.accomplishmentName();
    else if (type == Types::TYPE_EXERCISE)
        data["exercise_key"] = event.accomplishmentName();
    else
        QLLogger::switchNotFound(type);

    setUrl(QLRequestConsts::ACCOMPLISHMENTS());
    // Drops the "timestamp" that each request starts with. It has to come before `sign`, whose
    // variables it would otherwise wipe out.
    setUrlVariables({});
    sign(*this, "user_id");
    setUrlVariable("data", QLJson::stringify(data));
}

// The amount is kept so that the balance shown can later be lowered by exactly what this request
// spent.
SpendCreditsRequest::SpendCreditsRequest(int spent) : _spent(spent) {
    setUrl(QLRequestConsts::SPEND_CREDITS());
    sign(*this, "user_id");
    setUrlVariable("spent", std::to_string(spent));
}

// The set-up functions read the members through `this`, so what they put into the request is the
// key, data and user id stored here.
UserDataStoreRequest::UserDataStoreRequest(std::string_view subType, uint32_t userId, std::string key, std::string data)
    : MultiRequest(subType), _userId(userId), _key(std::move(key)), _data(std::move(data)) {
    registerSubtype(REQUEST_USER_DATA, [this] { setUpRead(); });
    registerSubtype(
        SAVE_USER_DATA, [this] { setUpSave(); }, "POST");
}

void UserDataStoreRequest::setUpRead() {
    // Reading names the entry in the path: key "progress" of user 42 gives a URL ending in
    // "/progress/42". Saving sends the same two values as variables.
    setUrl(QLRequestConsts::USER_DATA_STORE() + "/" + pathSegment(_key) + "/" + std::to_string(_userId));
}

void UserDataStoreRequest::setUpSave() {
    setUrl(QLRequestConsts::USER_DATA_STORE());
    setUrlVariable("user_id", std::to_string(_userId));
    setUrlVariable("name", _key);
    setUrlVariable("data", _data);
    addAuthenticityToken(*this);
}

ExerciseAnalyticsRequest::ExerciseAnalyticsRequest(const ExerciseAnalyticsEvent& event) {
    const Json data{{"score_type", event.scoreType()},
                    {"subject", textOrNull(event.subject())},
                    {"exercise_type", event.exerciseType()},
                    {"exe_id", event.exeId()},
                    {"finish_result", textOrNull(event.finishResult())},
                    {"guid", event.timestamp()}};
    setUrl(QLRequestConsts::EXERCISE_ANALYTICS());
    sign(*this, "student_id");
    setUrlVariable("exercise_data", QLJson::stringify(data));
}

IntercomAnalyticsRequest::IntercomAnalyticsRequest(const IntercomAnalyticsEvent& event) {
    Json details{{"event_name", event.eventName()}};
    // The parameters join "event_name" in one object. Anything that is not an object is left out.
    if (event.additionalParams().is_object()) details.update(event.additionalParams());
    setUrl(QLRequestConsts::INTERCOM_ANALYTICS());
    sign(*this, "student_id");
    setUrlVariable("event_data", QLJson::stringify({{"event", details}}));
}

} // namespace zd
