/*
 * Steers a bulk loader around lost connections: pause() stops its loads and stores the request's
 * address and the proxy's name in ErrorVO, and retry() later reloads the address found there. The
 * loader and the request may both be missing, so each use is checked first.
 */
#include "common/api/proxies/QLProxy.h"

#include "common/model/AuthenticityTokenVO.h"
#include "common/model/ErrorVO.h"
#include "common/model/NetworkStatusVO.h"
#include "common/tools/QLNotifications.h"

namespace zd {

QLProxy::QLProxy(std::string_view proxyName, std::string_view facadeKey)
    : RunningProxy(proxyName, facadeKey), _token(AuthenticityTokenVO::getInstance().authenticityToken()) {}

void QLProxy::retry() {
    if (!isConnectedToInternet()) return;
    _isPaused = false;
    if (!_bloader) return;
    _bloader->reload(ErrorVO::getInstance().errorRetryURL);
    _bloader->resumeAll();
}

void QLProxy::deactivate() {
    if (_bloader) _bloader->pauseAll();
}

void QLProxy::reactivate() {
    // Without a bulk loader the connection is not even checked, so no popup is asked for.
    if (!_bloader || !isConnectedToInternet()) return;
    _isPaused = false;
    _bloader->resumeAll();
}

void QLProxy::dispose() {
    if (_bloader) _bloader->clear();
    RunningProxy::dispose();
}

bool QLProxy::isConnectedToInternet() {
    if (NetworkStatusVO::getInstance().isConnectedToInternet()) return true;
    handleNoInternetConnection();
    return false;
}

void QLProxy::handleNoInternetConnection() {
    pause();
    sendNotification(QLNotifications::SHOW_NO_CONNECTION_POPUP);
}

void QLProxy::pause() {
    _isPaused = true;
    if (_bloader) _bloader->pauseAll();
    ErrorVO& errorVO = ErrorVO::getInstance();
    // Without a request, the address stored earlier stays in place.
    if (_request) errorVO.errorRetryURL = _request->url;
    errorVO.curProxyName = name();
}

} // namespace zd
