/*
 * Exercises the small helpers that clean, shorten, classify and word texts for display. Most
 * checks sit on both sides of a limit, such as the last length of one font size and the first of
 * the next. Lengths are counted in characters and not in UTF-8 bytes, which the accented names
 * bring out. The fixture is needed for the console and the error count, where the helpers complain
 * about bad arguments.
 */
#include "common/tools/BooleanTool.h"
#include "common/tools/FontSizeTool.h"
#include "common/tools/NumberDigitFormatter.h"
#include "common/tools/NumberToWordConvertor.h"
#include "common/tools/QLLogger.h"
#include "common/tools/StringTool.h"
#include "support/PlatformTest.h"

namespace zd {
namespace {

using TextTools = PlatformTest;

TEST_F(TextTools, WordsAreCleanedAndCensored) {
    // The text is split at single spaces, so the double space and the lone "?!" leave empty words,
    // and each word keeps its position in the sentence.
    EXPECT_THAT(StringTool::generateCleanWordsArray("...Hello,  'a.b\ncd' ?!"),
                testing::ElementsAre("hello", "", "a.bcd", ""));
    EXPECT_EQ(StringTool::removePunctuationFromEndOfString("!Hi!"), "!Hi");
    // Only a run of several blanks becomes a space; the single tab stays a tab.
    EXPECT_EQ(StringTool::replaceMultipleSpacesWithSingleSpace("a\tb \n\tc"), "a\tb c");
    // A doubly coded less-than sign is undone completely, while the doubly coded quote stops one
    // level earlier, so the order of the replacements matters.
    EXPECT_EQ(StringTool::convertHTMLCodesBackToString("&amp;lt;&amp;quot;&apos;&gt;"), "<&quot;'>");
    // Only the first match is blanked, in whatever case it's written, and the punctuation after it
    // survives.
    EXPECT_EQ(StringTool::censorWordFromSentence("He said, Darn! darn.", "DARN"), "He said, ____! darn. ");
    EXPECT_EQ(StringTool::trim("\u00A0 a b\n"), "a b");
    EXPECT_EQ(StringTool::trim("  "), "");
}

TEST_F(TextTools, TruncationCountsCharacters) {
    // The dots count towards the limit: five letters and three dots make 8.
    EXPECT_EQ(StringTool::truncateWord("Alexandrina", 8), "Alexa...");
    EXPECT_EQ(StringTool::truncateWord("Zoë", 3), "Zoë");
    EXPECT_EQ(StringTool::truncateWord("Zoë Smith", 6), "Zoë...");
    // A limit too small for even the dots still gives all three.
    EXPECT_EQ(StringTool::truncateWord("abcd", 2), "...");
}

TEST_F(TextTools, TextsAreClassified) {
    for (const char* text : {"a@b.co", "9-a._@x_1.y-z.museum"}) EXPECT_TRUE(StringTool::isValidEmail(text)) << text;
    // Among the refused are capitals, a leading dot, doubled dots, and endings of one letter, of
    // seven letters or with a digit.
    for (const char* text : {"", "A@b.co", ".a@b.co", "a@co", "a@b..co", "a@b.c", "a@b.abcdefg", "a@b@c.co", "a@b.c0"})
        EXPECT_FALSE(StringTool::isValidEmail(text)) << text;
    // 45 digits is the longest text accepted; an empty one is refused as well.
    EXPECT_TRUE(StringTool::containsOnlyDigits(std::string(45, '7')));
    for (const std::string& text : {std::string(), std::string(46, '7'), std::string("7a")})
        EXPECT_FALSE(StringTool::containsOnlyDigits(text));
    EXPECT_TRUE(StringTool::containsADigit("a7b"));
    // These two characters stand directly before '0' and after '9' in ASCII.
    EXPECT_FALSE(StringTool::containsADigit("/:"));
    EXPECT_TRUE(StringTool::isStringNullOrJustWhiteSpace(std::nullopt));
    EXPECT_TRUE(StringTool::isStringNullOrJustWhiteSpace(" \t"));
    EXPECT_FALSE(StringTool::isStringNullOrJustWhiteSpace(" a "));
    EXPECT_FALSE(StringTool::isSpeakerAllowedForThisWord("?!…"));
    EXPECT_TRUE(StringTool::isSpeakerAllowedForThisWord("é!"));
}

TEST_F(TextTools, TheFontSizeFollowsTheLength) {
    // Each step names the greatest length for its size, so 109 still gets 24. Beyond the last step
    // the size is 20.
    const std::pair<int, int> cases[] = {{0, 24}, {109, 24}, {110, 16}, {250, 16}, {251, 20}};
    for (const auto& [length, size] : cases)
        EXPECT_EQ(FontSizeTool::chooseFontSize(length, {{109, 24}, {250, 16}}), size);
    // Two steps with the same limit are refused for every length, and the error is logged as well
    // as thrown.
    EXPECT_THROW(FontSizeTool::chooseFontSize(1, {{9, 24}, {9, 16}}), QLError);
    EXPECT_EQ(QLLogger::errorCount(), 1);
}

TEST_F(TextTools, NumbersBecomeDigitsAndWords) {
    EXPECT_EQ(NumberDigitFormatter::formatNumberToHundreds(7), "007");
    EXPECT_EQ(NumberDigitFormatter::formatNumberToHundreds(100), "100");
    EXPECT_EQ(NumberDigitFormatter::formatNumberToThousands(42), "0042");
    const std::pair<double, const char*> sentenceWords[] = {
        {0, "0"}, {1, "one"}, {9, "nine"}, {10, "10"}, {2.5, "2.5"}};
    for (const auto& [number, text] : sentenceWords)
        EXPECT_EQ(NumberToWordConvertor::convertToWordForSentence(number), text);
    // The thousands and millions are themselves put into words, so two billion reads as 2000
    // million. It also still fits a 32-bit int.
    const std::pair<int, const char*> wholeWords[] = {{0, ""},
                                                      {20, "twenty"},
                                                      {99, "ninety-nine"},
                                                      {100, "one Hundred"},
                                                      {1005, "one Thousand and  five"},
                                                      {1342, "one Thousand and three Hundred and forty-two"},
                                                      {1'001'000, "one Million and one Thousand"},
                                                      {2'000'000'000, "two Thousand Million"}};
    for (const auto& [number, text] : wholeWords) EXPECT_EQ(NumberToWordConvertor::convertToWholeWord(number), text);
}

TEST_F(TextTools, OnlyAnUnknownBooleanIsWarnedAbout) {
    for (const char* text : {"1", "True", "YES"}) EXPECT_TRUE(BooleanTool::toBoolean(text));
    for (const char* text : {"", "0", "FALSE", "no"}) EXPECT_FALSE(BooleanTool::toBoolean(text));
    // Checked before the "2" below, so the empty text is shown to be a known false and not a
    // warning.
    EXPECT_EQ(console, "");
    EXPECT_FALSE(BooleanTool::toBoolean("2"));
    EXPECT_THAT(console, testing::HasSubstr("WARN value: 2 was not a valid string to pass into BooleanTool.toBoolean"));
}

} // namespace

} // namespace zd
