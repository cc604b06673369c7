/*
 * Holds the fine print constants against the code they rely on: the HTML parser that turns them
 * into styled spans, and the score manager whose results the rules quote.
 */
#include "common/tools/StringTool.h"
#include "platform/text/Html.h"
#include "zendrill/launcher/popups/ZDHtmlTextConsts.h"
#include "zendrill/rules/ScoreManager.h"

#include <gmock/gmock.h>

namespace zd {
namespace {

using Texts = ZDHtmlTextConsts;

TEST(FinePrint, EveryTextHasABoldTitleAndOnlyTagsThatThePageShows) {
    for (const std::string_view html : {Texts::RULES_HTML_TEXT, Texts::PRIVACY_HTML_TEXT, Texts::RULES_2015_HTML_TEXT,
                                        Texts::PRIVACY_2015_HTML_TEXT, Texts::COPYRIGHT_HTML_TEXT}) {
        // A text that yields no block or no span makes at() throw, so an empty constant fails here
        // too.
        const TextSpan title = parseHtml(html).at(0).spans.at(0);
        EXPECT_TRUE(title.bold) << title.text;

        // Anything else in angle brackets, such as the address in a notice, would silently go missing.
        std::string rest = StringTool::replaceAll(html, "<br/>", "");
        // Just the bare forms are stripped, so a tag with an attribute leaves its brackets behind
        // and fails.
        for (const std::string tag : {"p", "b", "u", "ul", "li"})
            rest = StringTool::replaceAll(StringTool::replaceAll(rest, "<" + tag + ">", ""), "</" + tag + ">", "");
        EXPECT_EQ(rest.find_first_of("<>"), std::string::npos) << title.text;
    }
}

TEST(FinePrint, TheRulesGiveTheScoresThatTheGameDoes) {
    // Scores are worked out at run time, so changing a letter's value without the rules' wording
    // fails.
    const auto score = [](const char* word) { return std::to_string(ScoreManager::getScore(word)); };
    EXPECT_THAT(std::string(Texts::RULES_2015_HTML_TEXT),
                testing::HasSubstr("TEA scores " + score("TEA") + ", CAT " + score("CAT") + ", DOG " + score("DOG") +
                                   " and QUIZ " + score("QUIZ")));
}

} // namespace
} // namespace zd
