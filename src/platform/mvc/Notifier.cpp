/*
 * Ties a member to its core through a weak reference, so that sending without a living core does
 * nothing.
 */
#include "platform/mvc/Notifier.h"

#include "platform/mvc/Facade.h"

namespace zd {

void Notifier::sendNotification(std::string_view name, Body body, std::string_view type) {
    if (Facade* core = facade()) core->sendNotification(name, std::move(body), type);
}

void Notifier::initializeNotifier(std::string_view key) {
    _facade = Facade::find(key);
}

Facade* Notifier::facade() const {
    return _facade.get();
}

} // namespace zd
