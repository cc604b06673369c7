#pragma once

#include "zendrill/module/hud/Notices.h"
#include "zendrill/module/hud/StartCountdownComp.h"

namespace zd {

/// What shows above the board for a moment: the countdown and the two notices. The pointer passes through all of it.
class NotificationLayer : public QLComponent {
public:
    NotificationLayer() { isAnimated = true; }

    /// The UILayer must have been built from the same ripper.
    void buildNotifications(const SpriteRipperPtr& ripper);
    void startCountdown(std::function<void()> onFinished, std::function<void()> onCount);

    PointsPopupComponent& pointPopup() const { return *_pointPopup; }
    InnapropriatePopupComponent& innapPopup() const { return *_innapPopup; }

    void clearComponentData() override;

private:
    const std::shared_ptr<PointsPopupComponent> _pointPopup = make<PointsPopupComponent>();
    const std::shared_ptr<InnapropriatePopupComponent> _innapPopup = make<InnapropriatePopupComponent>();
    const std::shared_ptr<StartCountdownComp> _countdown = make<StartCountdownComp>();
};

} // namespace zd
