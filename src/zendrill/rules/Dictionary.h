#pragma once

#include "platform/core/Singleton.h"
#include "zendrill/rules/WordList.h"

namespace zd {

/// The words that the game knows, and those that it will not reward. Letter case plays no part.
class Dictionary : public Singleton<Dictionary> {
public:
    /// Takes both lists from the binary. The first use of the dictionary does this by itself.
    void buildDictionary();

    bool isWordInDictionary(std::string_view word) const { return _words.contains(word); }
    bool isWordBlocked(std::string_view word) const { return _banned.contains(word); }

private:
    friend Singleton;
    Dictionary() { buildDictionary(); }

    WordList _words;
    WordList _banned;
};

} // namespace zd
