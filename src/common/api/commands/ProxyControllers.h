#pragma once

#include "common/api/QLController.h"

namespace zd {

/// Restarts every paused proxy of its core.
class RetryRequestController : public QLController {
public:
    void execute(const Notification& note) override;
};

/// Pauses the core's proxies and the connectivity probe while the app is in the background.
class DeactivateReactivateController : public QLController {
public:
    void execute(const Notification& note) override;
};

/// Disposes of every running proxy of its core.
class ClearAllProxiesController : public QLController {
public:
    void execute(const Notification& note) override;
};

} // namespace zd
