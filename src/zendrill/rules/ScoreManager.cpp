/*
 * Scores a word by its length and the mean weight of its letters, and compares words by that same
 * score.
 */
#include "zendrill/rules/ScoreManager.h"

#include "platform/core/Numbers.h"

#include <algorithm>

namespace zd {
namespace {

struct LetterGroup {
    std::string_view letters;
    int weight;
};

constexpr LetterGroup RARER_LETTERS[] = {{"DLCUMWFGYP", 2}, {"BVK", 3}, {"JXQZ", 4}};

int weightOf(char letter) {
    for (const LetterGroup& group : RARER_LETTERS)
        if (group.letters.find(letter) != std::string_view::npos) return group.weight;
    return 1;
}

} // namespace

int ScoreManager::getScore(std::string_view word) {
    // Without this the mean below would divide zero by zero.
    if (word.empty()) return 0;
    double sum = 0;
    for (const char letter : word) sum += weightOf(letter);

    // The server takes the same steps, rounding errors included: JUMPS comes to a hair above 21, and scores 22.
    const auto length = static_cast<double>(word.size());
    // CAT weighs 2 + 1 + 1 = 4 over 3 letters, so the factor is 1 + (4/3 - 1) / 3 = 1.11, and 3 *
    // 2 * 1.11 = 6.67 rounds up to 7.
    const double factor = 1 + (sum / length - 1) / 3;
    return toInt(std::ceil(length * ((length + 1) / 2) * factor));
}

std::string ScoreManager::getBestWordFromAr(const std::vector<std::string>& words) {
    // The comparison is strict, so max_element keeps the first of equal scores.
    const auto best = std::max_element(words.begin(), words.end(), [](const std::string& a, const std::string& b) {
        return getScore(a) < getScore(b);
    });
    return best == words.end() ? "" : *best;
}

} // namespace zd
