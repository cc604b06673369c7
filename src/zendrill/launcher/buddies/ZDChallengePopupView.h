#pragma once

#include "zendrill/launcher/buddies/ZDFriendPopupBuddyComponent.h"
#include "zendrill/launcher/buddies/ZDFriendPopupChallengeComponent.h"
#include "zendrill/launcher/popups/ZDPopupShell.h"

namespace zd {

/// The popup of buddies and challenges, on two tabs. It knows nothing of the server: what the player wants leaves it as
/// a bubbling event, and its mediator brings the answers. Selecting a tab asks for that tab's list anew.
class ZDChallengePopupView : public ZDPopupShell {
public:
    static constexpr std::string_view EVENT_ID = "ZDChallengePopupView.";
    static constexpr std::string_view REQUEST_CHALLENGE_DATA = "ZDChallengePopupView.RequestChallengeData";
    static constexpr std::string_view REQUEST_FRIEND_DATA = "ZDChallengePopupView.RequestFriendData";
    /// A CustomEvent with an AvatarRequest.
    static constexpr std::string_view REQUEST_THUMBNAIL_IMAGE = "ZDChallengePopupView.RequestThumbnailImage";

    static constexpr double CLOSE_BUTTON_X_POS = 930;
    static constexpr double CLOSE_BUTTON_Y_POS = -30;
    static constexpr double TAB_X_POS = 46;
    static constexpr double TAB_Y_POS = 60;
    static constexpr double LEFT_TAB_X_POS = 57;
    static constexpr double LEFT_TAB_Y_POS = 67;
    static constexpr double RIGHT_TAB_X_POS = 509;
    static constexpr double RIGHT_TAB_Y_POS = 67;

    void populateFriendList(const BuddyList& buddies) { _friendListComponent->refresh(buddies); }
    void populateFriendRequestList(const BuddyList& requests) { _friendRequestComponent->refresh(requests); }
    /// A challenge of a player who has no row is dropped.
    void populateChallenges(const ChallengeList& challenges) { _friendListComponent->populateChallenges(challenges); }
    /// Without an image, the rows of that player stop waiting for one. A row not yet made asks again when it is.
    void populateAvatar(const BitmapDataPtr& image, int id);
    /// Asks for both lists.
    void refresh();

    bool isInChallengeList(int id) const { return _friendListComponent->lists(id); }
    bool isInRequestList(int id) const { return _friendRequestComponent->lists(id); }

protected:
    void buildStage() override;
    void createBacking() override { PopupShell::createBacking("assets.zdlauncher.ChallengeBackground"); }

private:
    enum class Tab { Challenges, Requests };
    using Picture = std::shared_ptr<AnimatedSpriteComponent>;

    void ripArt();
    Picture createTabPicture(std::string_view title, double x, double y);
    Picture createTabTitle(std::string_view title, double x, double y, Tab tab);
    void addPanel(const std::shared_ptr<ZDFriendPopupBaseComponent>& panel);
    void selectTab(Tab tab);

    const std::shared_ptr<ZDFriendPopupChallengeComponent> _friendListComponent =
        make<ZDFriendPopupChallengeComponent>();
    const std::shared_ptr<ZDFriendPopupBaseComponent> _friendRequestComponent = make<ZDFriendPopupBuddyComponent>();
    Picture _tabPanel;
    Picture _leftTitle;
    Picture _rightTitle;
};

} // namespace zd
