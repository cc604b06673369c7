#pragma once

#include <string>
#include <vector>

namespace zd {

/// Turns words into points: the longer the word and the rarer its letters, the more.
struct ScoreManager {
    /// The points before any multiplier. Only upper-case letters can be rare; every other character weighs 1.
    static int getScore(std::string_view word);
    /// The earliest of the words with the highest score; empty when there are no words.
    static std::string getBestWordFromAr(const std::vector<std::string>& words);
};

} // namespace zd
