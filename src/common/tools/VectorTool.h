#pragma once

#include "common/tools/ArrayTool.h"

namespace zd {

/// ArrayTool's twin, which lets go of items last first and takes a single item to be out of place already.
struct VectorTool : ListTool {
    template <class List>
    static void clearOutVector(List& vector) {
        while (!vector.empty()) vector.pop_back();
    }

    template <class List>
    static auto fromArray(const List& list) {
        return ArrayTool::fromVector(list);
    }

    template <class List>
    static bool compareArrayObjectPositions(const List& a, const List& b) {
        return a.size() < 2 || ListTool::compareArrayObjectPositions(a, b);
    }
};

} // namespace zd
