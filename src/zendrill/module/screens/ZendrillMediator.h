#pragma once

#include "common/shell/QLMediator.h"
#include "platform/host/Application.h"
#include "zendrill/module/screens/Zendrill.h"

namespace zd {

/// Builds and starts the game screen, keeps ZendrillVO up to date with it, and has the score saved at game over.
/// From the start of a game that counts until its end, leaving the app asks first, as the game's own exit button does.
class ZendrillMediator : public QLMediator {
public:
    static constexpr std::string_view NAME = "ZendrillMediator";

    explicit ZendrillMediator(Zendrill& game) : QLMediator(NAME, game), _game(game) {}

    void onRegister() override;
    void onRemove() override;
    Interests listNotificationInterests() const override;
    void handleNotification(const Notification& note) override;

private:
    void handlePopupYesClick(std::string_view message) override;
    void handlePopupNoClick(std::string_view message) override;
    void onGameOver();

    Zendrill& _game;
    /// Whether the exit button asked the question that shows.
    bool _askingToQuit = false;
    std::optional<LeavingHold> _leavingHold;
};

} // namespace zd
