/*
 * Prints the event's name and then each parameter as key and value. Null parameters have no items,
 * so they add nothing.
 */
#include "common/tools/IntercomAnalyticsEvent.h"

#include "common/tools/QLJson.h"

namespace zd {

std::string IntercomAnalyticsEvent::toString() const {
    std::string text = "IntercomAnalyticsEvent [eventName: " + _eventName + ", additionalParams: ";
    for (const auto& item : additionalParams().items()) text += ", " + item.key() + ": " + QLJson::toText(item.value());
    return text + "]";
}

} // namespace zd
