#pragma once

#include "common/ui/lists/VerticalListComponentShell.h"

namespace zd {

/// The scroll list whose content follows the finger, or the mouse, that drags it.
class VerticalListComponentTablet : public VerticalListComponentShell {
public:
    void enableMe() override;
    void disableMe() override;

private:
    void scroll(double yMove) override;
};

} // namespace zd
