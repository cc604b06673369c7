/*
 * Resets the game's shared state, keeps the score's check sum and the final word lists, and hands
 * out the next letter set or gold tile. The resets are nested: resetVO does all that resetGameVO
 * does and then clears the mode and the login. The places reached in the letter sets and in the
 * gold order outlast both.
 */
#include "zendrill/model/ZendrillVO.h"

#include "common/tools/ArrayTool.h"
#include "common/tools/QLLogger.h"
#include "common/tools/Secrets.h"
#include "common/tools/StringTool.h"
#include "zendrill/model/ZDConfig.h"

#include <algorithm>

namespace zd {
namespace {

constexpr int LIVE_TV_LETTER_SETS = 5;

std::vector<std::string> cleaned(std::vector<std::string> words) {
    ArrayTool::removeDuplicates(words);
    for (std::string& word : words) word = StringTool::convertToLowerCaseAndRemovePunctuationFromStartAndEnd(word);
    return words;
}

} // namespace

void ZendrillVO::resetVO() {
    resetGameVO();
    practiceMode = showRegisterBtn = loginDetailsArePrepopulated = madeItToEndView = false;
    prepopulatedUserName.clear();
    Secrets::wipe(prepopulatedPassword);
}

void ZendrillVO::resetGameVO() {
    letters.clear();
    gameId.reset();
    isRelayout = false;
    // This drops the challenge along with the log and the scores, so createChallenge has to come
    // after a reset, not before it.
    _game = {};
}

void ZendrillVO::setBuildType(std::string_view type) {
    // A refused type leaves the earlier one in force.
    if (std::find(ALLOWED_BUILD_TYPES_AR.begin(), ALLOWED_BUILD_TYPES_AR.end(), type) == ALLOWED_BUILD_TYPES_AR.end())
        return QLLogger::warning("Attempted to set an invalid Zendrill Build Type: " + std::string(type));
    _buildType = type;
}

void ZendrillVO::createChallenge(int buddyId, int challengeId) {
    _game.challengeMode = true;
    _game.buddyId = buddyId;
    _game.challengeId = challengeId;
}

int ZendrillVO::liveTVGameIndex() {
    // The step comes before the return, so the first call gives 1, and after 4 comes (4 + 1) % 5 =
    // 0.
    _liveTVGameIndex = (_liveTVGameIndex + 1) % LIVE_TV_LETTER_SETS;
    return _liveTVGameIndex;
}

int ZendrillVO::meaningOfLife() const {
    const IntegrityConstants& integrity = ZDConfig::getInstance().integrity;
    // Unsigned, because the sum may wrap round, which would be undefined for a signed int. With an
    // addend of 10, a factor of 3 and scores of 5 and 7 it is 10 + 15 + 21 = 46; a sum of
    // 4294967295 is returned as -1. Without scores it is the addend.
    uint32_t sum = integrity.addend;
    for (const int score : _game.scores) sum += static_cast<uint32_t>(score) * integrity.factor;
    return static_cast<int32_t>(sum);
}

void ZendrillVO::populateGameOverData(std::vector<std::string> invalidWords, std::vector<std::string> validWords,
                                      int points) {
    _game.invalidWords = cleaned(std::move(invalidWords));
    _game.validWords = cleaned(std::move(validWords));
    _game.points = points;
}

std::optional<int> ZendrillVO::retrieveNextGoldIndex() {
    // Refills the working copy once it is used up, so an order of 7, 3 gives 7, 3, 7, 3 and so on.
    // A new order takes effect only at the next refill, unless resetModifiedGoldOrderAr empties
    // the copy first.
    if (_remainingGoldOrder.empty()) _remainingGoldOrder = grandFinalOrigGoldOrderAr;
    if (_remainingGoldOrder.empty()) return std::nullopt;
    const int next = _remainingGoldOrder.front();
    _remainingGoldOrder.erase(_remainingGoldOrder.begin());
    return next;
}

} // namespace zd
