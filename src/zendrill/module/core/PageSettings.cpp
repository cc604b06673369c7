/*
 * Turns the page's text parameters into typed values and writes them to the shared game, server
 * and user records. Practice mode is set before the challenge is looked at, since it decides
 * whether the challenge counts.
 */
#include "zendrill/module/core/PageSettings.h"

#include "common/tools/BooleanTool.h"
#include "common/tools/QLLogger.h"
#include "common/tools/StringTool.h"
#include "platform/core/Numbers.h"
#include "zendrill/model/ZDConfig.h"
#include "zendrill/model/ZDUserVO.h"
#include "zendrill/model/ZendrillVO.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <optional>

namespace zd {
namespace {

constexpr int MAX_GAME_LENGTH = 300;

// The number must take up the whole text: "12" gives 12 and "12x" gives 0. Empty text gives 0 as
// well, as strtod then stops at the terminator at once. Signs and exponents are accepted, unlike
// in the stricter reader below.
int wholeNumber(std::string_view text) {
    const std::string trimmed = StringTool::trim(text);
    char* end = nullptr;
    const double number = std::strtod(trimmed.c_str(), &end);
    return *end == '\0' ? toInt(number) : 0;
}

/// None unless the text is a whole number from 1 up, in digits alone, that an id can hold.
std::optional<int> positiveWholeNumber(std::string_view text) {
    const std::string trimmed = StringTool::trim(text);
    const char* const end = trimmed.data() + trimmed.size();
    int number = 0;
    const auto [stop, failure] = std::from_chars(trimmed.data(), end, number);
    // Text such as "12x" stops short of the end, "+5" is refused by from_chars itself, and a
    // number too large for an int comes back as a failure.
    const bool whole = !trimmed.empty() && trimmed.front() != '-' && failure == std::errc() && stop == end;
    return whole && number > 0 ? std::optional(number) : std::nullopt;
}

} // namespace

void applyPageSettings(const QLModule::PageParameters& parameters) {
    const auto value = [&parameters](std::string_view key) {
        const auto found = parameters.find(key);
        return found == parameters.end() ? std::string_view() : found->second;
    };

    ZendrillVO& game = ZendrillVO::getInstance();
    game.practiceMode = BooleanTool::toBoolean(value("localTesting"));
    game.showRegisterBtn = BooleanTool::toBoolean(value("showRegisterBtn"));
    // A length of 500 becomes 300, and an absent one is passed on as 0.
    game.setGameLength(std::min(wholeNumber(value("gameLength")), MAX_GAME_LENGTH));
    // A practice game is the page's own and tells the server nothing, so a challenge beside it is not answered.
    if (const auto id = positiveWholeNumber(value("challengeId")); id && !game.practiceMode)
        game.createChallenge(0, *id);
    if (const auto host = value("host"); !host.empty()) ZDConfig::getInstance().usePageHost(host);

    ZDUserVO& user = ZDUserVO::getInstance();
    user.zdUserId = wholeNumber(value("userId"));
    user.currentRoundNum = wholeNumber(value("currentRound"));
    // Unlike the id and the round, which fall to 0 when absent, the competition keeps its earlier
    // value.
    if (const auto id = value("competitionId"); !id.empty()) user.competitionId = wholeNumber(id);
    QLLogger::debug(fmt::format("Receiving account data, id: {}, competitionId: {}, currentRound: {}", user.zdUserId,
                                user.competitionId, user.currentRoundNum));
}

} // namespace zd
