#pragma once

#include "zendrill/launcher/buddies/ZDBuddyComponent.h"

namespace zd {

/// The row of a player who asks to be a buddy. It empties itself once answered, so it is answered at most once.
class ZDRequestBuddyComponent : public ZDBuddyComponent {
public:
    /// CustomEvents with the player's id, as an int.
    static constexpr std::string_view EVENT_ACCEPT_BUDDY = "ZDRequestBuddyComponent.acceptBuddy";
    static constexpr std::string_view EVENT_DECLINE_BUDDY = "ZDRequestBuddyComponent.declineBuddy";

    static constexpr std::string_view ACCEPT_BTN = "acceptBtn";
    static constexpr std::string_view DECLINE_BTN = "declineBtn";

    void setupRequestBuddyComponent(const SpriteRipperPtr& ripper, const BuddyRecord& record);

private:
    void onButtonClick(Event& event) override;

    std::shared_ptr<ButtonComponent> _acceptBtn;
    std::shared_ptr<ButtonComponent> _declineBtn;
};

} // namespace zd
