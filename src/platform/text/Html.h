#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zd {

/// A stretch of text in one style.
struct TextSpan {
    std::string text;
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

/// Text that starts on a line of its own.
struct Paragraph {
    std::vector<TextSpan> spans;
    /// The number of lists that it is in.
    int indent = 0;
    bool hasBullet = false;
    /// Whether it begins a paragraph or list item of the markup, rather than following a line break.
    bool standsApart = false;
};

/// Reads the tags p, br, b, i, u, ul and li, and the common entities; white space collapses as in a browser. Other tags
/// are ignored and their text is kept. Any input gives a result.
std::vector<Paragraph> parseHtml(std::string_view html);

} // namespace zd
