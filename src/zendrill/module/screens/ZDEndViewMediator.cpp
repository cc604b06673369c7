#include "zendrill/module/screens/ZDEndViewMediator.h"

#include "common/tools/QLNotifications.h"
#include "zendrill/model/ZendrillVO.h"
#include "zendrill/module/screens/ZDEndView.h"

namespace zd {

ZDEndViewMediator::ZDEndViewMediator(ZDEndView& view) : QLMediator(NAME, view, true, true), _endView(view) {}

void ZDEndViewMediator::onRegister() {
    QLMediator::onRegister();
    _endView.addEventListener(ZDEndView::ZENDRILL_END_VIEW_CONTINUE_CLICK, this,
                              [this] { sendNotification(QLNotifications::EXIT_MODULE); });
    const ZendrillVO& record = ZendrillVO::getInstance();
    _endView.setupMe();
    _endView.setupPopup(record.points(), record.validWords());
}

} // namespace zd
