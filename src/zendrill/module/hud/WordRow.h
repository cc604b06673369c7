#pragma once

#include "common/ui/base/QLComponent.h"

namespace zd {

/// One word of a scroll list, on a clear strip, so that the list can be dragged from beside the word too.
class WordRow : public QLComponent {
public:
    /// The width is the list's, in design pixels. A word wider than that is set smaller.
    WordRow(std::string_view word, int width);
};

} // namespace zd
