#pragma once

#include <string_view>

namespace zd {

/// Searches a text of one word a line where it lies. The lines are in ascending order once lower-cased, and end in CR,
/// LF or both; empty ones are skipped. The text must outlast the list.
class WordList {
public:
    explicit WordList(std::string_view text = {}) : _text(text) {}

    /// Letter case plays no part.
    bool contains(std::string_view word) const;

private:
    std::string_view _text;
};

} // namespace zd
