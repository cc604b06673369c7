#pragma once

#include "common/tools/QLNotifications.h"
#include "platform/mvc/Notifier.h"

namespace zd {

/// What the mediators of roots and of views share: each hears every click on a notification popup, with the popup's
/// text. An override acts on the texts that it knows and passes the others on to its base.
class PopupClickMediator : public Mediator {
public:
    using Mediator::Mediator;

    Interests listNotificationInterests() const override;
    void handleNotification(const Notification& note) override;

protected:
    virtual void handlePopupYesClick(std::string_view /*message*/) {}
    virtual void handlePopupNoClick(std::string_view /*message*/) {}
    virtual void handlePopupOkClick(std::string_view /*message*/) {}
    virtual void handlePopupCancelClick(std::string_view /*message*/) {}

    /// For a call into a hosting web page.
    virtual void makeExternalInterfaceCall(std::string_view /*functionName*/, const Body& /*extraParams*/ = {}) {}
};

} // namespace zd
