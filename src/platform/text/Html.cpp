/*
 * Turns markup into paragraphs in a single pass. Tokens from MarkupReader either add text to the
 * paragraph being built or change the style depths and block state that later text picks up. A
 * paragraph moves to the result when its line or block ends. The space flag outlives a span, so
 * white space also collapses across tags.
 */
#include "platform/text/Html.h"

#include "platform/text/MarkupReader.h"

#include <algorithm>
#include <cctype>

namespace zd {
namespace {

class HtmlParser {
public:
    std::vector<Paragraph> parse(std::string_view html) {
        MarkupReader markup(html);
        while (const auto token = markup.next()) {
            if (token->kind == MarkupToken::Kind::Text)
                addText(token->text);
            else
                addTag(*token);
        }
        endBlock();
        return std::move(_paragraphs);
    }

private:
    void addTag(const MarkupToken& tag) {
        std::string name(tag.text);
        for (char& letter : name) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
        // An Empty tag gives 0, so "<b/>" leaves the depth as it was.
        const int step = tag.kind == MarkupToken::Kind::Open ? 1 : tag.kind == MarkupToken::Kind::Close ? -1 : 0;
        // Depths stop at 0, so a stray closing tag cannot cancel a later opening one: in
        // "</b><b>x" the x is still bold.
        const auto count = [step](int& depth) { depth = std::max(0, depth + step); };

        if (name == "b") count(_bold);
        if (name == "i") count(_italic);
        if (name == "u") count(_underline);
        if (name == "br") endLine();
        // The block ends before the list depth and the bullet change, so text ahead of the tag
        // keeps its own indent.
        if (name == "p" || name == "ul" || name == "li") endBlock();
        if (name == "ul") count(_lists);
        if (name == "li") _current.hasBullet = step > 0;
    }

    void addText(std::string_view text) {
        TextSpan span{{}, _bold > 0, _italic > 0, _underline > 0};
        while (!text.empty()) {
            const std::string_view character = takeCharacter(text);
            const bool isSpace = static_cast<unsigned char>(character.front()) <= ' ';
            // "a \n b" becomes "a b". Bytes of a multi-byte character, the no-break space
            // included, compare above ' ' and pass unchanged.
            if (!isSpace || !_afterSpace) span.text += isSpace ? " " : character;
            _afterSpace = isSpace;
        }
        if (!span.text.empty()) _current.spans.push_back(std::move(span));
    }

    void endLine() {
        // An item outside any list still gets an indent of 1, which leaves room for its bullet.
        _current.indent = std::max(_lists, _current.hasBullet ? 1 : 0);
        _paragraphs.push_back(std::move(_current));
        _current = {};
        _afterSpace = true;
    }

    void endBlock() {
        // An empty block makes no paragraph, while a line break makes one even without text.
        if (!_current.spans.empty()) endLine();
        _current.standsApart = true;
    }

    std::vector<Paragraph> _paragraphs;
    Paragraph _current;
    bool _afterSpace = true;
    int _bold = 0;
    int _italic = 0;
    int _underline = 0;
    int _lists = 0;
};

} // namespace

std::vector<Paragraph> parseHtml(std::string_view html) {
    return HtmlParser().parse(html);
}

} // namespace zd
