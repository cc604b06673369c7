#pragma once

#include <string>
#include <vector>

namespace zd {

/// Draws the 15 different letters of a game that the server does not supply. A U always brings a Q.
struct LetterGenerator {
    static constexpr int NUM_OF_VOWELS = 4;
    static constexpr int NUM_OF_REGULAR = 8;
    static constexpr int NUM_OF_IRREGULAR = 3;

    /// In upper case: the vowels, then the regular consonants, then the irregular ones.
    static std::string generateLetters();
    static std::vector<std::string> generateLettersAr();
};

} // namespace zd
