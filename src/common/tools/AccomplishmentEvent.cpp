/*
 * Builds the event that reports accomplishments, filling in the type and token when the caller
 * gives none. The token is fixed at construction and the list is held through a shared pointer to
 * const, so copies of the event share both the list's storage and the token's value.
 */
#include "common/tools/AccomplishmentEvent.h"

#include "common/tools/AccomplishmentConsts.h"
#include "common/tools/QLJson.h"
#include "common/tools/URLTimeStamper.h"

namespace zd {

AccomplishmentEvent::AccomplishmentEvent(std::string_view accomplishmentName, const Json& accomplishments,
                                         int64_t userId, std::optional<std::string_view> accomplishmentType,
                                         std::optional<std::string_view> token)
    : Event(ACCOMPLISHMENT_ACHIEVED, true),
      _accomplishmentName(accomplishmentName),
      _accomplishments(std::make_shared<Json>(accomplishments)),
      _userId(userId),
      _accomplishmentType(accomplishmentType.value_or(AccomplishmentConsts::TYPE_GAME)),
      _token(token ? std::string(*token) : URLTimeStamper::getTimeStamp() + "-" + std::to_string(userId)) {}

std::string AccomplishmentEvent::toString() const {
    return "[" + _accomplishmentName + " accomplishments=" + QLJson::stringify(accomplishments()) +
           " userId=" + std::to_string(_userId) + " accomplishmentType=\"" + _accomplishmentType + "\" token=\"" +
           _token + "\"]";
}

} // namespace zd
