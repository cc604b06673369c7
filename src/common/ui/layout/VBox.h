#pragma once

#include "common/ui/layout/BoxDraggable.h"

namespace zd {

/// A column, across which each component is aligned on its own.
class VBox : public BoxDraggable {
public:
    using BoxDraggable::BoxDraggable;

    double contentWidth() const override { return largestSize(Axis::X); }

protected:
    void resetHorizontalAlign() override { alignEach(Axis::X, START); }
    void alignCentreHorizontal() override { alignEach(Axis::X, CENTRE); }
    void alignRight() override { alignEach(Axis::X, END); }
    void alignBottom() override { alignRun(Axis::Y, END); }
};

} // namespace zd
