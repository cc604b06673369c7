#include "zendrill/api/game/ZDGameCallProxy.h"

#include "common/model/NetworkStatusVO.h"
#include "zendrill/model/ZDUserVO.h"
#include "zendrill/model/ZendrillModuleNotifications.h"

namespace zd {

ZDGameCallProxy::ZDGameCallProxy(std::string_view name, const FailureTexts& texts)
    : ZDCallProxy(name, ZendrillModuleNotifications::FACADE_KEY, texts) {
    holdUntilAnswered();
}

bool ZDGameCallProxy::isInBrowser() {
    return NetworkStatusVO::getInstance().isAssumedOnline() && ZDUserVO::getInstance().userName.empty();
}

} // namespace zd
