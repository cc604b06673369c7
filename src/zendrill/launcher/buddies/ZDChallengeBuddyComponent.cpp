/*
 * Shows a challenge as a line of text and a button, and answers a click with the event for that
 * button. The three buttons are made once at the same place, and later only their visibility
 * changes. setupChallengeBuddyComponent() must come before populateChallenge(), because
 * showButtonFor() uses the buttons without a test for null.
 */
#include "zendrill/launcher/buddies/ZDChallengeBuddyComponent.h"

#include "common/tools/ColourConsts.h"
#include "common/tools/QLLogger.h"

#include <fmt/core.h>

namespace zd {
namespace {

using State = ChallengeRecord::State;

/// Ends before the label begins.
constexpr double NAME_WIDTH = 245;

std::optional<std::string> labelFor(const ChallengeRecord& challenge) {
    const int yours = challenge.userScore, theirs = challenge.challengerScore;
    switch (challenge.state) {
    case State::GAME_OVER:
        // The player's own score stands first: 120 against 95 gives "You won: 120 - 95", and equal
        // scores give "tied".
        return fmt::format("You {}: {} - {}", theirs > yours ? "lost" : theirs < yours ? "won" : "tied", yours, theirs);
    case State::MY_TURN: return fmt::format("Your turn, their score : {}", theirs);
    case State::THEIR_TURN: return fmt::format("Their turn, you scored : {}", yours);
    case State::OTHER: break;
    }
    return std::nullopt;
}

} // namespace

void ZDChallengeBuddyComponent::setupChallengeBuddyComponent(const SpriteRipperPtr& ripper, const BuddyRecord& record) {
    setupBuddyComponent(ripper, record, NAME_WIDTH);
    _playBtn = createRowButton(PLAY_BTN);
    _rematchBtn = createRowButton(REMATCH_BTN);
    _yourTurnBtn = createRowButton(YOUR_TURN_BTN);
    adopt(_label)->setPosition(translatePoint(350, 33, false));
    // Until a challenge arrives the row offers Play, so a buddy without one can be challenged.
    showButtonFor(State::OTHER);
}

void ZDChallengeBuddyComponent::populateChallenge(const ChallengeRecord& challenge) {
    // The challenges may arrive after the row has been cleared.
    if (isCleared()) return;
    QLLogger::debug(fmt::format(
        "BuddyChallengeObj id: {}, challengerId: {}, state: {}, challengerScore: {}, userScore: {}", challenge.id,
        challenge.challengerId, static_cast<int>(challenge.state), challenge.challengerScore, challenge.userScore));
    _cId = challenge.id;
    if (const auto text = labelFor(challenge))
        _label->createTextFromString(
            *text, {.fontSize = 20, .fontName = FontConsts::CFF_MIKADO_BOLD, .fontColour = ColourConsts::ZD_DARK_GREY});
    showButtonFor(challenge.state);
}

// THEIR_TURN matches none of the tests, which hides the three buttons.
void ZDChallengeBuddyComponent::showButtonFor(State state) {
    _playBtn->setVisible(state == State::OTHER);
    _rematchBtn->setVisible(state == State::GAME_OVER);
    _yourTurnBtn->setVisible(state == State::MY_TURN);
}

void ZDChallengeBuddyComponent::onButtonClick(Event& event) {
    // Play and Rematch leave cId at 0 for a new challenge, while Your Turn names the one to
    // answer: for buddy 7 with challenge 42 the bodies are {7, 0} and {7, 42}.
    if (event.target() == _playBtn.get())
        sendCustomEvent(EVENT_PLAY_CLICK, ChallengeChoice{id()});
    else if (event.target() == _rematchBtn.get())
        sendCustomEvent(EVENT_REMATCH_CLICK, ChallengeChoice{id()});
    else if (event.target() == _yourTurnBtn.get())
        sendCustomEvent(EVENT_YOUR_TURN_CLICK, ChallengeChoice{id(), _cId});
    else
        ZDBuddyComponent::onButtonClick(event);
}

} // namespace zd
