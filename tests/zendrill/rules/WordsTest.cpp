/*
 * Checks how words are looked up and scored. The first tests read small texts as word lists, then
 * hold the dictionary against the embedded lists; the next ones fix which known words are banned.
 * The scoring tests compare scores with fixed values and with an integer formula, and settle which
 * word wins a tie.
 */
#include "common/tools/StringTool.h"
#include "platform/core/Embedded.h"
#include "support/PlatformTest.h"
#include "zendrill/rules/Dictionary.h"
#include "zendrill/rules/ScoreManager.h"

namespace zd {
namespace {

using WordsTest = PlatformTest;

TEST_F(WordsTest, AListIsReadWhateverItsCaseLineEndsAndEmptyLines) {
    // The four texts hold the same five words, parted by line feeds, by carriage return and line
    // feed, by a mixture with lone carriage returns, and by long runs of empty lines.
    for (const char* text :
         {"a\naa\nab\nb\ncat", "a\r\naa\r\nab\r\nb\r\ncat\r\n", "A\raa\nAB\r\nb\rCat",
          "\n\na\naa\n\n\n\n\n\n\n\n\nab\nb\n\ncat\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n"}) {
        const WordList list(text);
        for (const char* word : {"a", "AA", "ab", "B", "CAT"}) EXPECT_TRUE(list.contains(word)) << word << text;
        // None of these is a line of the text: ca and cats are cut from CAT or run past it, and
        // the empty string must not be found even where lines are empty.
        for (const char* word : {"", "aaa", "at", "c", "ca", "cats", "z"})
            EXPECT_FALSE(list.contains(word)) << word << text;
    }
    EXPECT_FALSE(WordList("cat ").contains("cat"));
    EXPECT_FALSE(WordList().contains("cat"));
}

TEST_F(WordsTest, EveryWordOfBothListsIsFound) {
    const Dictionary& dictionary = Dictionary::getInstance();
    // Splitting can give empty pieces, and for those the expected answer is false.
    for (const std::string& word : StringTool::split(*findEmbedded("words/dictionary.txt"), '\n'))
        ASSERT_EQ(dictionary.isWordInDictionary(word), !word.empty()) << word;
    for (const std::string& word : StringTool::split(*findEmbedded("words/banned.txt"), '\n'))
        ASSERT_EQ(dictionary.isWordBlocked(word), !word.empty()) << word;
}

TEST_F(WordsTest, SchoolWordsAreKnownAndInnocentOnesAreNotBanned) {
    const Dictionary& dictionary = Dictionary::getInstance();
    for (const char* word : {"A", "COLOUR", "COLOR", "MATHS", "CLASS", "GRAPE", "KILL", "STUPID"}) {
        EXPECT_TRUE(dictionary.isWordInDictionary(word)) << word;
        EXPECT_FALSE(dictionary.isWordBlocked(word)) << word;
    }
    for (const char* word : {"Q", "TAC", "LONDON"}) EXPECT_FALSE(dictionary.isWordInDictionary(word)) << word;
    EXPECT_TRUE(dictionary.isWordBlocked("SHIT"));
}

TEST_F(WordsTest, SexualTermsAndSlursEarnNothingWhileWordsThatOnlySoundRudeStillScore) {
    const Dictionary& dictionary = Dictionary::getInstance();
    // A word earns nothing only when the word list knows it and the banned list holds it too.
    for (const char* word : {"NUDE",      "TOPLESS",    "THREESOME", "BUSTY",   "PLAYBOY",    "SMUT",      "NUDIST",
                             "LEWD",      "LASCIVIOUS", "SALACIOUS", "BAWDY",   "CARNAL",     "COURTESAN", "CENTREFOLD",
                             "SEXUALITY", "SEXES",      "GLANS",     "NYMPHET", "FAGOT",      "PAPISM",    "LOVEMAKING",
                             "TWINK",     "PATHIC",     "SKINFLICK", "TOYBOY",  "PARAPHILIAC"}) {
        EXPECT_TRUE(dictionary.isWordInDictionary(word)) << word;
        EXPECT_TRUE(dictionary.isWordBlocked(word)) << word;
    }
    // TWINKLE stands here while TWINK stands above, so the ban must go by whole words and not by
    // how they begin.
    for (const char* word :
         {"NAKED",    "BUST",    "SCREW",  "PRICK",      "BUM",      "FART",   "GAY",       "LESBIAN",  "COCKY",
          "BOOBY",    "VIRGIN",  "LUST",   "SNIGGER",    "TITMOUSE", "SCRAPE", "THERAPIST", "DESEXED",  "SEXLESS",
          "BISEXUAL", "SEXTANT", "COPULA", "ADULTERATE", "TWINKLE",  "BONK",   "BONKING",   "ADULTERY", "CONCUBINE"}) {
        EXPECT_TRUE(dictionary.isWordInDictionary(word)) << word;
        EXPECT_FALSE(dictionary.isWordBlocked(word)) << word;
    }
}

TEST_F(WordsTest, RareLettersAndLengthRaiseTheScore) {
    const std::pair<const char*, int> cases[] = {{"", 0},     {"A", 1},     {"cat", 6},    {"CAT", 7},    {"DOG", 8},
                                                 {"BVK", 10}, {"QUIZ", 16}, {"JUMPS", 22}, {"ZENITH", 25}};
    for (const auto& [word, points] : cases) EXPECT_EQ(ScoreManager::getScore(word), points) << word;
}

TEST_F(WordsTest, RoundingAddsAPointExactlyWhereItDoesOnTheServer) {
    using LengthAndWeight = std::pair<int, int>;
    std::vector<LengthAndWeight> raised;
    for (int length = 1; length <= 15; ++length) {
        for (int weight = length; weight <= 4 * length; ++weight) {
            std::string word;
            // E, D, B and Q stand for the weights 1 to 4, and the spare weight is spent up to
            // three at a time: length 5 and weight 11 leave 6 spare, which gives QQEEE. As the
            // weight is at most four times the length, nothing is left over.
            for (int spare = weight - length; std::ssize(word) < length; spare -= std::min(spare, 3))
                word += "EDBQ"[std::min(spare, 3)];
            // Adding 5 before the division by 6 rounds up. Length 5 and weight 11 give 6 * 21 =
            // 126 and so 21, but that pair is among the known ones, so its score must be 22.
            const int exact = ((length + 1) * (2 * length + weight) + 5) / 6;
            const int score = ScoreManager::getScore(word);
            if (score == exact + 1)
                raised.emplace_back(length, weight);
            else
                EXPECT_EQ(score, exact) << word;
        }
    }
    const std::vector<LengthAndWeight> known{{5, 11},  {7, 19},  {8, 22},  {9, 15},  {10, 22}, {11, 36}, {11, 37},
                                             {11, 38}, {11, 39}, {13, 40}, {14, 18}, {14, 38}, {14, 54}, {15, 33}};
    // The vectors are compared in order, so the known pairs must go by length and then by weight,
    // as the loops meet them.
    EXPECT_EQ(raised, known);
}

TEST_F(WordsTest, TheBestWordIsTheEarliestOfTheHighest) {
    EXPECT_EQ(ScoreManager::getBestWordFromAr({"CAT", "DOG", "A"}), "DOG");
    EXPECT_EQ(ScoreManager::getBestWordFromAr({"A", "TEA", "EAT"}), "TEA");
    EXPECT_EQ(ScoreManager::getBestWordFromAr({}), "");
}

} // namespace
} // namespace zd
