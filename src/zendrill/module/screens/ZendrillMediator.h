#pragma once

#include "common/shell/QLMediator.h"
#include "zendrill/module/screens/Zendrill.h"

namespace zd {

/// Builds and starts the game screen, keeps ZendrillVO up to date with it, and has the score saved at game over.
class ZendrillMediator : public QLMediator {
public:
    static constexpr std::string_view NAME = "ZendrillMediator";

    explicit ZendrillMediator(Zendrill& game) : QLMediator(NAME, game), _game(game) {}

    void onRegister() override;
    Interests listNotificationInterests() const override;
    void handleNotification(const Notification& note) override;

private:
    void handlePopupYesClick(std::string_view message) override;
    void handlePopupNoClick(std::string_view message) override;
    void onGameOver();

    Zendrill& _game;
    bool _askingToQuit = false;
};

} // namespace zd
