/*
 * Puts a connection check in front of the loader: with a connection the requests run, without one
 * the proxy pauses and a notification asks for the popup. Pausing leaves the proxy's name in
 * ErrorVO, and resume() and retry() clear it again.
 */
#include "common/api/proxies/NetProxy.h"

#include "common/model/ErrorVO.h"
#include "common/model/NetworkStatusVO.h"
#include "common/tools/QLLogger.h"
#include "common/tools/QLNotifications.h"

namespace zd {

void NetProxy::start() {
    if (isDisposed())
        QLLogger::error(QLError("Called start() on a Proxy but _loader is null"));
    else if (isConnectedToInternet())
        _qlLoader->start();
    else
        handleNoInternetConnection();
}

void NetProxy::pause() {
    _qlLoader->pause();
    ErrorVO::getInstance().curProxyName = name();
}

void NetProxy::resume() {
    // Cleared first, because going on without a connection ends in pause(), which writes the name
    // anew.
    ErrorVO::getInstance().curProxyName.clear();
    if (!isDisposed() && isPaused()) goOnIfConnected();
}

void NetProxy::retry() {
    ErrorVO::getInstance().curProxyName.clear();
    if (isDisposed())
        QLLogger::error(QLError("Called retry() on a Proxy but _loader is null"));
    else
        goOnIfConnected();
}

void NetProxy::dispose() {
    _qlLoader->removeEventListeners(this);
    _qlLoader->dispose();
    QLProxy2::dispose();
}

void NetProxy::send(std::shared_ptr<QLRequest> request) {
    // Pushing only queues. If start() finds no connection, the request stays in the queue until
    // the loader is resumed.
    _qlLoader->pushRequest(std::move(request));
    start();
}

bool NetProxy::isConnectedToInternet() {
    return NetworkStatusVO::getInstance().isConnectedToInternet();
}

void NetProxy::handleNoInternetConnection() {
    pause();
    sendNotification(QLNotifications::SHOW_NO_CONNECTION_POPUP, _offersLogout ? Body() : Body(false));
}

void NetProxy::goOnIfConnected() {
    if (isConnectedToInternet())
        goOn();
    else
        handleNoInternetConnection();
}

} // namespace zd
