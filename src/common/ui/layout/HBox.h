#pragma once

#include "common/ui/layout/BoxDraggable.h"

namespace zd {

/// A row, across which each component is aligned on its own.
class HBox : public BoxDraggable {
public:
    using BoxDraggable::BoxDraggable;

    double contentHeight() const override { return largestSize(Axis::Y); }

protected:
    void resetVerticalAlign() override { alignEach(Axis::Y, START); }
    void alignCentreVertical() override { alignEach(Axis::Y, CENTRE); }
};

} // namespace zd
