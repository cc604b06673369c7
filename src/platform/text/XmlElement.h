#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zd {

/// An element of an XML document, with all that it holds.
struct XmlElement {
    /// Deeper nesting is refused, because copying and destroying an element recurse.
    static constexpr size_t MAX_DEPTH = 64;

    /// The document's root. None unless there is just one, and every tag is closed in order.
    static std::optional<XmlElement> parse(std::string_view document);

    std::string name;
    std::map<std::string, std::string> attributes;
    /// The text directly within it.
    std::string text;
    std::vector<XmlElement> children;
};

} // namespace zd
