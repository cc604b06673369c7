#pragma once

#include "zendrill/launcher/buddies/ZDBuddyComponent.h"

namespace zd {

/// The game that a buddy's row asks for.
struct ChallengeChoice {
    /// The buddy.
    int id = 0;
    /// The challenge to answer, or 0 to open a new one.
    int cId = 0;
};

/// A buddy's row: how the challenge against that buddy stands, and the one button, if any, that plays it.
class ZDChallengeBuddyComponent : public ZDBuddyComponent {
public:
    /// CustomEvents with a ChallengeChoice.
    static constexpr std::string_view EVENT_PLAY_CLICK = "ZDChallengeBuddyComponent.playClick";
    static constexpr std::string_view EVENT_REMATCH_CLICK = "ZDChallengeBuddyComponent.rematchClick";
    static constexpr std::string_view EVENT_YOUR_TURN_CLICK = "ZDChallengeBuddyComponent.yourTurnClick";
    /// Never raised: on the buddy's turn the row has no button.
    static constexpr std::string_view EVENT_THEIR_TURN_CLICK = "ZDChallengeBuddyComponent.theirTurnClick";

    static constexpr std::string_view PLAY_BTN = "playBtn";
    static constexpr std::string_view REMATCH_BTN = "rematchBtn";
    static constexpr std::string_view YOUR_TURN_BTN = "yourTurnBtn";
    static constexpr std::string_view THEIR_TURN_BTN = "theirTurnBtn";

    void setupChallengeBuddyComponent(const SpriteRipperPtr& ripper, const BuddyRecord& record);
    /// A state that is not known shows Play, and leaves the label as it was.
    void populateChallenge(const ChallengeRecord& challenge);
    /// The id of the challenge applied last; 0 before any.
    int cId() const { return _cId; }

private:
    void showButtonFor(ChallengeRecord::State state);
    void onButtonClick(Event& event) override;

    int _cId = 0;
    std::shared_ptr<ButtonComponent> _playBtn;
    std::shared_ptr<ButtonComponent> _rematchBtn;
    std::shared_ptr<ButtonComponent> _yourTurnBtn;
    const std::shared_ptr<FteTextComponent> _label = make<FteTextComponent>();
};

} // namespace zd
