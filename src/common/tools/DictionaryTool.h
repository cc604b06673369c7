#pragma once

#include <algorithm>

namespace zd {

/// Questions about maps whose values are pointers or optionals.
struct DictionaryTool {
    /// An entry that holds null counts as absent.
    template <class Map>
    static bool isEmptyDictionary(const Map& map) {
        return std::none_of(map.begin(), map.end(), [](const auto& entry) { return static_cast<bool>(entry.second); });
    }
};

} // namespace zd
