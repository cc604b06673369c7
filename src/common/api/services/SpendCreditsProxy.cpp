/*
 * Posts a purchase and, once it succeeds, announces the lower balance before the success itself.
 */
#include "common/api/services/SpendCreditsProxy.h"

#include "common/api/services/ServiceRequests.h"
#include "common/tools/PopupConsts.h"
#include "common/tools/QLNotifications.h"

namespace zd {

void SpendCreditsProxy::spendCredits(int credits) {
    showSavingPopup(PopupConsts::SAVING_PURCHASE);
    send(make<SpendCreditsRequest>(credits));
}

void SpendCreditsProxy::onRequestSuccess(QLRequestEvent& event) {
    hideSavingPopup();
    // The amount comes from the finished request and not from the proxy, because overlapping calls
    // share the proxy and may spend different sums.
    sendNotification(QLNotifications::DECREMENT_CREDITS_DISPLAY,
                     static_cast<double>(event.qlRequest<SpendCreditsRequest>().spent()));
    sendNotification(QLNotifications::SPEND_CREDITS_SUCCESS);
    endCall();
}

void SpendCreditsProxy::onRequestError(QLRequestEvent& event) {
    handleRequestError(event, QLError("Error spending credits"), PopupConsts::SPEND_CREDITS_ERROR);
}

} // namespace zd
