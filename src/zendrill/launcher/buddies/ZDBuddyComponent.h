#pragma once

#include "common/ui/buttons/ButtonComponent.h"
#include "zendrill/api/Records.h"
#include "zendrill/launcher/buddies/ZDAvatarComponent.h"

namespace zd {

/// The base of a row in the challenge popup: a player's picture and name, to which a subclass adds buttons.
class ZDBuddyComponent : public QLComponent {
public:
    static constexpr std::string_view BUDDY_BACKING = "buddyBacking";
    static constexpr double BTN_X = 645;
    static constexpr double BTN_Y = 15;
    static constexpr double TEXT_Y = 23;

    ZDBuddyComponent() { isAnimated = true; }

    /// The player's user id.
    int id() const { return _id; }
    void updateAvatar(const BitmapDataPtr& image);

    void enableMe() override;
    void disableMe() override;

protected:
    /// The ripper must hold the row's art. A name wider than `nameWidth` is shortened.
    void setupBuddyComponent(const SpriteRipperPtr& ripper, const BuddyRecord& record, double nameWidth = 340);
    std::shared_ptr<ButtonComponent> createRowButton(std::string_view title, double x = BTN_X);
    /// For a click that is on none of the row's buttons.
    virtual void onButtonClick(Event& event);

private:
    int _id = 0;
    std::shared_ptr<ZDAvatarComponent> _zdAvatarComponent;
};

} // namespace zd
