/*
 * Builds the bodies of the requests that set up, activate and finalise a game and that count
 * practice games. Each constructor reads its values at once, so a request keeps the state of the
 * moment it was made.
 */
#include "zendrill/api/game/GameRequests.h"

#include "common/tools/Base64.h"
#include "common/tools/QLJson.h"
#include "common/tools/StringTool.h"
#include "zendrill/model/ZendrillVO.h"
#include "zendrill/rules/ScoreManager.h"

#include <fmt/core.h>

namespace zd {
namespace {

/// The first of the highest-scoring words with its score, or an empty list.
Json topWordOf(const std::vector<std::string>& words) {
    // Without this test an empty list would go on to the search for a best word.
    if (words.empty()) return Json::array();
    std::vector<std::string> scorable;
    // Words are scored in upper case, and the best one is turned back to lower case for sending.
    for (const std::string& word : words) scorable.push_back(StringTool::toUpperCase(word));
    const std::string best = ScoreManager::getBestWordFromAr(scorable);
    return Json::array({StringTool::toLowerCase(best), ScoreManager::getScore(best)});
}

std::string checksumOf(uint32_t gameId, uint32_t score) {
    const IntegrityConstants& integrity = ZDConfig::getInstance().integrity;
    // Written as lower-case hex without prefix or padding. With a made-up multiplier of 3,
    // constant of 5 and mask of 255, game 10 with score 7 gives 30 ^ 7 ^ 5 = 28, sent as "1c".
    return fmt::format("{:x}", ((gameId * integrity.multiplier) ^ score ^ integrity.constant) & integrity.mask);
}

} // namespace

ZDGameRequest::ZDGameRequest(const OptionalToken& token, int competitionId, int userId, int challengeId)
    : ZDPostRequest(ZDRequestConsts::ZD_GAME_SETUP(), bodyOf(token, competitionId, userId, challengeId)) {}

Json ZDGameRequest::bodyOf(const OptionalToken& token, int competitionId, int userId, int challengeId) {
    Json body{{"auth_token", toJson(token)}, {"competition_id", competitionId}, {"user_id", userId}};
    // With 0 the key is left out altogether instead of being sent as 0.
    if (challengeId != 0) body["challenge_id"] = challengeId;
    return body;
}

ZDActivateRequest::ZDActivateRequest(const OptionalToken& token, int gameId)
    : ZDPostRequest(ZDRequestConsts::getZD_GAME_ACTIVATE(gameId), {{"auth_token", toJson(token)}}) {}

// A missing game id becomes 0 in both the address and the checksum, so the two stay in agreement.
ZDSaveScoreRequest::ZDSaveScoreRequest(const OptionalToken& token, const ZendrillVO& game)
    : ZDPostRequest(ZDRequestConsts::getZD_GAME_FINALISE(game.gameId.value_or(0)),
                    {{"auth_token", toJson(token)},
                     {"score", game.points()},
                     {"gtc", game.goldTilesEarned()},
                     {"dtc", game.diamondTilesEarned()},
                     {"top_word", topWordOf(game.validWords())},
                     {"words_right", game.validWords()},
                     {"log", Base64::encode(QLJson::stringify(gameLogToJson(game.gameLog())))},
                     {"checksum", checksumOf(game.gameId.value_or(0), game.points())},
                     {"pretzel", Base64::encode(std::to_string(game.meaningOfLife()))}}) {}

// No auth_token goes into this body, unlike the other three here.
ZDPracticeGameRequest::ZDPracticeGameRequest(int competitionId, int count)
    : ZDPostRequest(ZDRequestConsts::ZD_GAME_PRACTICE(),
                    {{"practice", {{"competition_id", competitionId}}}, {"count", count}}) {}

} // namespace zd
