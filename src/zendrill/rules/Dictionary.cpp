/*
 * Wraps the two embedded texts in lists that search them in place; value() relies on both having
 * been embedded.
 */
#include "zendrill/rules/Dictionary.h"

#include "platform/core/Embedded.h"

namespace zd {
namespace {

constexpr std::string_view DICTIONARY_AU_GB_US_TXT = "words/dictionary.txt";
constexpr std::string_view BANNED_TXT = "words/banned.txt";

} // namespace

void Dictionary::buildDictionary() {
    _words = WordList(findEmbedded(DICTIONARY_AU_GB_US_TXT).value());
    _banned = WordList(findEmbedded(BANNED_TXT).value());
}

} // namespace zd
