/*
 * Builds a tree from the tokens of a MarkupReader, with a stack of the elements still open, and
 * gives up at the first tag that breaks the nesting.
 */
#include "platform/text/XmlElement.h"

#include "platform/text/MarkupReader.h"

namespace zd {
namespace {

std::string unescape(std::string_view text) {
    std::string plain;
    while (!text.empty()) plain += takeCharacter(text);
    return plain;
}

} // namespace

std::optional<XmlElement> XmlElement::parse(std::string_view document) {
    using Kind = MarkupToken::Kind;
    // A nameless holder at the bottom of the stack, so that the root is added like any other
    // child.
    XmlElement outside;
    // Only the innermost open element ever grows, so these stay valid.
    std::vector<XmlElement*> open{&outside};

    MarkupReader reader(document);
    while (const auto token = reader.next()) {
        XmlElement& parent = *open.back();
        if (token->kind == Kind::Text) {
            parent.text += unescape(token->text);
        } else if (token->kind == Kind::Close) {
            if (open.size() == 1 || parent.name != token->text) return std::nullopt;
            open.pop_back();
        } else {
            // The holder counts too, so 64 open elements make a size of 65, and a 65th level is
            // refused.
            if (open.size() > MAX_DEPTH) return std::nullopt;
            XmlElement& element = parent.children.emplace_back();
            element.name = token->text;
            for (const auto& [key, value] : token->attributes) element.attributes.emplace(key, unescape(value));
            if (token->kind == Kind::Open) open.push_back(&element);
        }
    }
    // Text outside the root has gathered in the holder and is dropped with it.
    if (open.size() > 1 || outside.children.size() != 1) return std::nullopt;
    return std::move(outside.children.front());
}

} // namespace zd
