#pragma once

#include "common/ui/layout/Box.h"

namespace zd {

/// A box that cannot be enabled while it is locked.
class BoxDraggable : public Box {
public:
    using Box::Box;

    void enableMe() override {
        if (!locked()) Box::enableMe();
    }
};

} // namespace zd
