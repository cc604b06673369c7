#pragma once

#include "common/shell/QLMediator.h"

namespace zd {

class ZDStartView;

/// Builds the start screen, shows it once the game is ready, and turns its Start and Back into notifications.
class ZDStartViewMediator : public QLMediator {
public:
    static constexpr std::string_view NAME = "ZDStartViewMediator";

    explicit ZDStartViewMediator(ZDStartView& view);

    void onRegister() override;
    Interests listNotificationInterests() const override;
    void handleNotification(const Notification& note) override;

private:
    void onStartButtonClicked();

    ZDStartView& _startView;
};

} // namespace zd
