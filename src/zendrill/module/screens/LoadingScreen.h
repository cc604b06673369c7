#pragma once

#include "common/ui/base/QLComponent.h"

namespace zd {

class FteTextComponent;

/// What the player sees while the letters load and the game screen builds: a scene, a message and a bar.
class LoadingScreen : public QLComponent {
public:
    LoadingScreen();

    /// Shows the message of a build step, and one more ninth of the bar.
    void showStep(std::string_view message);

private:
    std::shared_ptr<FteTextComponent> _loadingText;
    std::shared_ptr<DisplayObject> _loadingMask;
};

} // namespace zd
