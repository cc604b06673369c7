#pragma once

#include "common/ui/sprites/AnimatedSpriteComponent.h"
#include "common/ui/text/FteTextComponent.h"

namespace zd {

/// A picture that springs out of its own centre, stays a moment and shrinks away again. A new showing restarts it.
class SpringingNotice : public AnimatedSpriteComponent {
public:
    /// Takes the present position as the one at which it shows.
    void setOrigPos() { _home = position(); }

protected:
    void setupNotice(const SpriteRipperPtr& ripper, const Art& art, std::string_view sequenceName);
    void spring();

private:
    /// Glides to that scale about the centre, and then calls back.
    void scaleTo(double scale, Seconds duration, Easing ease, std::function<void()> onComplete);
    Point originAt(double scale) const;
    void rest();

    Point _home;
};

/// Shows the points of an accepted word.
class PointsPopupComponent : public SpringingNotice {
public:
    static constexpr std::string_view POINTS_POPUP_NAME = "PointsPopupName";

    void setupPointsPopupComponent(const SpriteRipperPtr& ripper);
    void showPoints(int points);

private:
    std::shared_ptr<FteTextComponent> _pointsText;
};

/// Says that a word is not allowed.
class InnapropriatePopupComponent : public SpringingNotice {
public:
    static constexpr std::string_view INNAPROPRIATE_POPUP_NAME = "InnapropriatePopupName";

    void setupPointsPopupComponent(const SpriteRipperPtr& ripper);
    void showPopup() { spring(); }
};

} // namespace zd
