/*
 * Starts a connectivity probe made by the factory it was given, re-sends the probe's events as
 * bubbling events of its own, and judges whether the app counts as connected. That judgement joins
 * the probe's status with the app's permission and the device's network facts.
 */
#include "common/model/NetworkStatusVO.h"

#include "common/model/FlashVarsVO.h"
#include "common/model/Settings.h"
#include "common/tools/QLLogger.h"
#include "platform/host/Application.h"

namespace zd {

void NetworkStatusVO::setupURLMonitor() {
    if (!_makeMonitor) throw QLError("NetworkStatusVO has not been told how to make its monitor");
    _monitor = _makeMonitor(Settings::getInstance().urlMonitorTestAddress);
    _monitor->addEventListener(URLMonitor::STATUS_CHANGE, this, &NetworkStatusVO::onStatusChange);
    _monitor->addEventListener(URLMonitor::INITIAL_SETUP_COMPLETE, this,
                               [this] { dispatchEvent(Event::bubbling(URL_MONITOR_INITIAL_SETUP_COMPLETE)); });
    _monitor->addEventListener(URLMonitor::INITIAL_SETUP_TIMEOUT, this,
                               [this] { dispatchEvent(Event::bubbling(URL_MONITOR_TIMEOUT)); });
    // Started last, with the listeners in place, so that even an immediate answer is passed on.
    _monitor->startInitialSetup();
}

bool NetworkStatusVO::isConnectedToInternet() const {
    const FlashVarsVO& flashVars = FlashVarsVO::getInstance();
    // Tested first, so a forbidden connection gives false even when the app is assumed online.
    if (!flashVars.internetConnectionAllowed) {
        QLLogger::warning(
            "Trying to check isConnectedToInternet but this app is not allowed to have an Internet connection");
        return false;
    }
    if (_assumedOnline) return true;
    if (isStatusUnset()) {
        QLLogger::error(
            QLError("Attempted to check isConnectedToInternet before _urlMonitor has finished initial setup"));
        return false;
    }
    if (_monitor->isStatusOnline()) {
        // On a device an online probe is not enough: a wifi-only app on mobile data gets false. A
        // computer skips these facts.
        const DeviceFacts& device = Application::getInstance().device;
        return flashVars.playingOnComputer() ||
               (flashVars.wifiOnly() ? device.connectedByWifi : device.networkConnected);
    }
    if (!_monitor->isStatusOffline())
        QLLogger::error(QLError("Unexpected network status"), {{"currentStatus", _monitor->currentStatus()}});
    return false;
}

// A status that is neither online nor offline sends no event.
void NetworkStatusVO::onStatusChange() {
    if (_monitor->isStatusOnline())
        dispatchEvent(Event::bubbling(URL_MONITOR_CHANGED_TO_ONLINE));
    else if (_monitor->isStatusOffline())
        dispatchEvent(Event::bubbling(URL_MONITOR_CHANGED_TO_OFFLINE));
}

} // namespace zd
