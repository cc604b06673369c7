/*
 * Searches by halving the bytes of the text, not its lines, so that no index of lines has to be
 * built.
 */
#include "zendrill/rules/WordList.h"

#include "common/tools/StringTool.h"

#include <algorithm>

namespace zd {
namespace {

constexpr std::string_view LINE_ENDS = "\r\n";

} // namespace

bool WordList::contains(std::string_view word) const {
    const std::string wanted = StringTool::toLowerCase(word);
    // What is left to search always consists of whole lines.
    for (std::string_view rest = _text; !rest.empty();) {
        const size_t middle = rest.size() / 2;
        // The middle can fall on a line end or inside a word. In ant, bee, cat with one LF between
        // them, byte 5 lies in bee, which runs from 4 up to 7.
        const size_t inLine = rest.find_first_not_of(LINE_ENDS, middle);
        if (inLine == std::string_view::npos) {
            // From the middle on there are just line ends, so this cut splits no word.
            rest = rest.substr(0, middle);
            continue;
        }
        const size_t endBefore = rest.find_last_of(LINE_ENDS, inLine);
        const size_t start = endBefore == std::string_view::npos ? 0 : endBefore + 1;
        const size_t end = std::min(rest.find_first_of(LINE_ENDS, inLine), rest.size());
        const std::string entry = StringTool::toLowerCase(rest.substr(start, end - start));
        if (entry == wanted) return true;
        // Either cut leaves out the line just compared, so the search must end.
        rest = wanted < entry ? rest.substr(0, start) : rest.substr(end);
    }
    return false;
}

} // namespace zd
