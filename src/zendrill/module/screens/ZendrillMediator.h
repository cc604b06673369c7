#pragma once

#include "common/shell/QLMediator.h"
#include "zendrill/module/screens/Zendrill.h"

namespace zd {

/// Builds and starts the game screen, keeps ZendrillVO up to date with it, and has the score saved at game over.
/// From the start of a game that counts until its score is saved, leaving the app asks first, as the game's own exit
/// button does.
class ZendrillMediator : public QLMediator {
public:
    static constexpr std::string_view NAME = "ZendrillMediator";

    explicit ZendrillMediator(Zendrill& game) : QLMediator(NAME, game), _game(game) {}

    void onRegister() override;
    void onRemove() override;
    Interests listNotificationInterests() const override;
    void handleNotification(const Notification& note) override;

private:
    /// Who asked the exit query that is showing. Its text is its identity, so only this tells what Yes does.
    enum class Asker { NONE, EXIT_BUTTON, WINDOW };

    void handlePopupYesClick(std::string_view message) override;
    void handlePopupNoClick(std::string_view message) override;
    void onGameOver();
    void askWhetherToQuit(Asker asker);
    /// While guarded, leaving the app, by the window or the page, asks first.
    void guardLeaving(bool guard);

    Zendrill& _game;
    Asker _exitQueryAsker = Asker::NONE;
    bool _guardingLeaving = false;
};

} // namespace zd
