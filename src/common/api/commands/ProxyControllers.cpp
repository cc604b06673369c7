/*
 * Applies retry, pause, resume and give-up notes to the proxies of one core. The commands hold no
 * state: they walk the core's proxies through RunningProxy::forEachIn and use a dynamic_cast to
 * pick those that can take the action.
 */
#include "common/api/commands/ProxyControllers.h"

#include "common/api/proxies/APIProxy.h"
#include "common/api/proxies/RunningProxy.h"
#include "common/model/ErrorVO.h"
#include "common/model/NetworkStatusVO.h"
#include "common/tools/QLLogger.h"
#include "common/tools/QLNotifications.h"

namespace zd {

void RetryRequestController::execute(const Notification&) {
    // This is a copy, so a retry that changes ErrorVO cannot alter the name that the loop compares
    // with.
    const std::string lastPaused = ErrorVO::getInstance().curProxyName;
    QLLogger::info("curProxyName = " + lastPaused);
    if (Proxy* named = facade()->retrieveProxy(lastPaused); named && !dynamic_cast<Pausable*>(named))
        QLLogger::error(QLError("Tried to retry a Proxy that doesn't extend QLProxy or NetProxy"));

    RunningProxy::forEachIn(*facade(), [&](Proxy& proxy) {
        auto* pausable = dynamic_cast<Pausable*>(&proxy);
        // The proxy named in ErrorVO is retried even if it does not report itself as paused.
        if (pausable && (pausable->isPaused() || proxy.name() == lastPaused)) pausable->retry();
    });
}

void DeactivateReactivateController::execute(const Notification& note) {
    const bool deactivating = note.name == QLNotifications::DEACTIVATE_APP;
    if (!deactivating && note.name != QLNotifications::REACTIVATE_APP) return QLLogger::switchNotFound(note.name);
    const auto apply = [deactivating](auto& target) { deactivating ? target.deactivate() : target.reactivate(); };

    RunningProxy::forEachIn(*facade(), [&](Proxy& proxy) {
        if (auto* pausable = dynamic_cast<Pausable*>(&proxy))
            apply(*pausable);
        else
            QLLogger::error(QLError("Tried to deactivate/activate a Proxy that doesn't extend QLProxy or NetProxy"));
    });
    // The probe is no proxy of the core, so the loop above does not reach it, and there may be
    // none yet.
    if (URLMonitor* monitor = NetworkStatusVO::getInstance().qlUrlMonitor()) apply(*monitor);
}

void ClearAllProxiesController::execute(const Notification& note) {
    if (note.name != QLNotifications::CLEAR_ALL_PROXIES) return QLLogger::switchNotFound(note.name);
    RunningProxy::forEachIn(*facade(), [](Proxy& proxy) {
        if (auto* running = dynamic_cast<RunningProxy*>(&proxy)) running->giveUpCall();
    });
}

void GiveUpCallController::execute(const Notification& note) {
    const std::string message = note.body.text();
    RunningProxy::forEachIn(*facade(), [&](Proxy& proxy) {
        auto* call = dynamic_cast<APIProxy*>(&proxy);
        // The match is by text, so two kept calls showing the same popup text are both given up by
        // one OK.
        if (call && call->awaitsAnswerTo(message)) call->giveUpCall();
    });
}

} // namespace zd
