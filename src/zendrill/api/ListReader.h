#pragma once

#include "zendrill/api/Records.h"

#include <string_view>

namespace zd {

/// Turns the server's lists into records. A blank or null answer is an empty list, and any other that is no JSON list
/// gives none. A malformed score reads as 0; any other malformed row is left out with a warning. Names and schools
/// come with their line breaks made spaces.
struct ListReader {
    static std::optional<TopScores> topScores(std::string_view answer);
    static std::optional<BuddyList> buddies(std::string_view answer);
    static std::optional<FoundPlayers> foundPlayers(std::string_view answer);
    static std::optional<ChallengeList> challenges(std::string_view answer);
};

} // namespace zd
