#include "zendrill/module/screens/ZDEndViewMediator.h"

#include "common/tools/PopupConsts.h"
#include "common/tools/QLNotifications.h"
#include "platform/host/Application.h"
#include "zendrill/model/ZendrillVO.h"
#include "zendrill/module/screens/ZDEndView.h"

namespace zd {

ZDEndViewMediator::ZDEndViewMediator(ZDEndView& view) : QLMediator(NAME, view, true, true), _endView(view) {}

void ZDEndViewMediator::onRegister() {
    QLMediator::onRegister();
    _endView.addEventListener(ZDEndView::ZENDRILL_END_VIEW_CONTINUE_CLICK, this, &ZDEndViewMediator::onContinueClick);
    const ZendrillVO& record = ZendrillVO::getInstance();
    _endView.setupMe();
    _endView.setupPopup(record.points(), record.validWords());
}

void ZDEndViewMediator::onContinueClick() {
    // The saving popup can be cancelled, but a kept call, the challenge report, that outlived the pipes could no
    // longer ask for Retry. Once the game is over, only a kept call holds leaving.
    if (Application::getInstance().leavingLosesWork())
        sendNotification(QLNotifications::SHOW_SAVING_POPUP, PopupConsts::SAVING_SCORES_MSG);
    else
        sendNotification(QLNotifications::EXIT_MODULE);
}

} // namespace zd
