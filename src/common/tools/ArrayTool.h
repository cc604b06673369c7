#pragma once

#include "common/tools/MathTools.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace zd {

/// What ArrayTool and VectorTool have in common: shuffling, copying and searching lists.
struct ListTool {
    /// Swaps each item with one from anywhere in the list, so not every order is equally likely.
    template <class List>
    static List& randomise(List& list) {
        for (auto item = list.begin(); item != list.end(); ++item)
            std::iter_swap(item, list.begin() + randomIndex(list));
        return list;
    }

    /// Shuffles until no position holds an item equal to its earlier one, or just once when that cannot be.
    template <class List>
    static List& randomiseNoOriginalIndexes(List& list) {
        if (list.size() < 2) return list;
        const List original = list;
        const bool possible = std::none_of(original.begin(), original.end(), [&](const auto& item) {
            return 2 * static_cast<size_t>(std::count(original.begin(), original.end(), item)) > original.size();
        });
        randomise(list);
        while (possible && !compareArrayObjectPositions(original, list)) randomise(list);
        return list;
    }

    /// True when the lists differ at every index.
    template <class List>
    static bool compareArrayObjectPositions(const List& a, const List& b) {
        for (size_t index = 0; index < std::min(a.size(), b.size()); ++index)
            if (a[index] == b[index]) return false;
        return true;
    }

    template <class List>
    static std::optional<typename List::value_type> chooseRandomElement(const List& list) {
        if (list.empty()) return std::nullopt;
        return list[randomIndex(list)];
    }

    template <class List>
    static List duplicate(const List& list) {
        return list;
    }

    template <class List>
    static List duplicateThenRandomise(List list) {
        randomise(list);
        return list;
    }

    /// Keeps the first of each group of equal items, in order.
    template <class List>
    static void removeDuplicates(List& list) {
        for (size_t index = 0; index < list.size(); ++index)
            list.erase(std::remove(list.begin() + index + 1, list.end(), list[index]), list.end());
    }

    template <class Item, class List>
    static bool checkForMatch(const Item& item, const List& list) {
        return std::find(std::begin(list), std::end(list), item) != std::end(list);
    }

private:
    template <class List>
    static int randomIndex(const List& list) {
        return MathTools::randomNumber(0, static_cast<int>(list.size()) - 1);
    }
};

/// The list operations, with a binary search.
struct ArrayTool : ListTool {
    template <class List>
    static void clearOutArray(List& list) {
        list.clear();
    }

    template <class List>
    static auto fromVector(const List& vector) {
        return std::vector<typename List::value_type>(vector.begin(), vector.end());
    }

    template <class List, class Item>
    static bool checkForMatchViaBinarySearch(const List& sorted, const Item& item) {
        return binarySearch(sorted, item, 0, static_cast<int>(sorted.size()) - 1) != -1;
    }

    /// The item's index between `left` and `right`, both included, or -1.
    template <class List, class Item>
    static int binarySearch(const List& sorted, const Item& item, int left, int right) {
        left = std::max(left, 0);
        right = std::min(right, static_cast<int>(sorted.size()) - 1);
        if (left > right) return -1;
        const int middle = left + (right - left) / 2;
        if (sorted[middle] == item) return middle;
        return item < sorted[middle] ? binarySearch(sorted, item, left, middle - 1)
                                     : binarySearch(sorted, item, middle + 1, right);
    }
};

} // namespace zd
