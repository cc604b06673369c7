/*
 * Looks up the embedded texts by path during static initialisation, so other static initialisers
 * cannot count on them. A path that is not found fails there, not when its page is opened.
 */
#include "zendrill/launcher/popups/ZDHtmlTextConsts.h"

#include "platform/core/Embedded.h"

namespace zd {

const std::string_view ZDHtmlTextConsts::RULES_HTML_TEXT = findEmbedded("texts/rules-short.html").value();
const std::string_view ZDHtmlTextConsts::PRIVACY_HTML_TEXT = findEmbedded("texts/privacy-short.html").value();
const std::string_view ZDHtmlTextConsts::RULES_2015_HTML_TEXT = findEmbedded("texts/rules.html").value();
const std::string_view ZDHtmlTextConsts::PRIVACY_2015_HTML_TEXT = findEmbedded("texts/privacy.html").value();
const std::string_view ZDHtmlTextConsts::COPYRIGHT_HTML_TEXT = findEmbedded("texts/copyright.html").value();

} // namespace zd
