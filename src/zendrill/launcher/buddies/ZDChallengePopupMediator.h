#pragma once

#include "common/shell/QLMediator.h"
#include "zendrill/launcher/buddies/ZDChallengePopupView.h"

namespace zd {

class CustomEvent;

/// Serves one opening of the challenge popup, which it builds: it fetches what the popup asks for, judges the result of
/// a search, and starts challenge games. It outlives the popup's closing, but then acts on no answer; its clearing
/// gives up the calls that are still on their way.
class ZDChallengePopupMediator : public QLMediator {
public:
    static constexpr std::string_view NAME = "ZDChallengePopupMediator";

    explicit ZDChallengePopupMediator(ZDChallengePopupView& view) : QLMediator(NAME, view, true), _popup(view) {}

    void onRegister() override;
    Interests listNotificationInterests() const override;
    void handleNotification(const Notification& note) override;
    void clearMediatorData() override;

private:
    void handlePopupYesClick(std::string_view message) override;

    /// Has an event of the popup sent on as a notification with the same body.
    void forward(std::string_view eventName, std::string_view notificationName);
    void playChallenge(CustomEvent& event);
    /// False for a notification that is no answer of the server's.
    bool handleAnswer(const Notification& note);
    void judgeSearch(const FoundPlayers& players);
    /// Why the player cannot be asked to be a buddy, if that is so.
    std::optional<std::string> objectionTo(const FoundPlayer& player) const;

    ZDChallengePopupView& _popup;
};

} // namespace zd
