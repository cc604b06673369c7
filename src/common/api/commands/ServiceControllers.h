#pragma once

#include "common/api/commands/ExternalInterfaceController.h"

namespace zd {

/// Hands an ErrorReport to the core's one sender.
class ErrorReportSenderController : public QLController {
public:
    void execute(const Notification& note) override;
};

/// Sends an AccomplishmentEvent to the learning platform.
class AccomplishmentController : public QLController {
public:
    void execute(const Notification& note) override;
};

/// Changes the user's balances, or spends credits, by the body: a double or an int.
class CreditsAndPointsController : public ExternalInterfaceController {
public:
    void execute(const Notification& note) override;
};

/// Reads the entry of a key from the user's data store, or saves a UserDataEntry.
class UserDataController : public QLController {
public:
    void execute(const Notification& note) override;
};

/// Sends an ExerciseAnalyticsEvent to the learning platform.
class ExerciseAnalyticsController : public QLController {
public:
    void execute(const Notification& note) override;
};

/// Sends an IntercomAnalyticsEvent to the learning platform.
class IntercomAnalyticsController : public QLController {
public:
    void execute(const Notification& note) override;
};

} // namespace zd
