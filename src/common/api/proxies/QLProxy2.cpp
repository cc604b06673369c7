/*
 * Hands accomplishments to the shared AccomplishmentVO and later asks it for an event, which goes
 * out as a SEND_ACCOMPLISHMENT_DATA notification. When it makes no event, nothing is sent.
 */
#include "common/api/proxies/QLProxy2.h"

#include "common/model/AccomplishmentVO.h"
#include "common/tools/QLNotifications.h"

namespace zd {

void QLProxy2::addToAccomplishmentsAr(std::string_view type, std::string_view value) {
    AccomplishmentVO::getInstance().addAccomplishment(type, value);
}

void QLProxy2::sendAccomplishmentEvent(std::string_view accomplishmentName,
                                       std::optional<std::string_view> accomplishmentType) {
    if (const auto event = AccomplishmentVO::getInstance().makeEvent(accomplishmentName, accomplishmentType))
        sendNotification(QLNotifications::SEND_ACCOMPLISHMENT_DATA, *event);
}

} // namespace zd
