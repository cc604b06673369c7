#pragma once

#include <string_view>

namespace zd {

/// The fine print, as the files of assets/texts have it. It uses only the tags p, b, u, ul, li and br.
struct ZDHtmlTextConsts {
    /// The short forms, which no page shows.
    static const std::string_view RULES_HTML_TEXT;
    static const std::string_view PRIVACY_HTML_TEXT;

    static const std::string_view RULES_2015_HTML_TEXT;
    static const std::string_view PRIVACY_2015_HTML_TEXT;
    static const std::string_view COPYRIGHT_HTML_TEXT;
};

} // namespace zd
