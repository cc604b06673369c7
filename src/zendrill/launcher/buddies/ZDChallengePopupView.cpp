/*
 * Builds the popup's two tabs and switches between them. Both panels are made at the start and
 * stay; selecting a tab changes picture frames and visibility, and raises an event for fresh data,
 * which the mediator answers through the populate methods. Pictures take a similar way: a panel
 * asks, the view passes the request on, and populateAvatar() brings the result to the row.
 */
#include "zendrill/launcher/buddies/ZDChallengePopupView.h"

#include "common/tools/CustomEvent.h"
#include "zendrill/launcher/buddies/ZDRequestBuddyComponent.h"

namespace zd {
namespace {

// Keys under which ripArt() stores the tab art and buildStage() gets it back.
constexpr std::string_view TAB_PANEL = "ChallengeTabPanelName";
constexpr std::string_view LEFT_TITLE = "ChallengeTabLeftTitleName";
constexpr std::string_view RIGHT_TITLE = "ChallengeTabRightTitleName";
constexpr double PANEL_Y = 54;

} // namespace

void ZDChallengePopupView::buildStage() {
    // Comes first, because the pieces built below look up their art by key in the shared ripper.
    ripArt();
    ZDPopupShell::buildStage();
    createCloseBtn(CLOSE_BUTTON_X_POS, CLOSE_BUTTON_Y_POS);
    _tabPanel = createTabPicture(TAB_PANEL, TAB_X_POS, TAB_Y_POS);
    _leftTitle = createTabTitle(LEFT_TITLE, LEFT_TAB_X_POS, LEFT_TAB_Y_POS, Tab::Challenges);
    _rightTitle = createTabTitle(RIGHT_TITLE, RIGHT_TAB_X_POS, RIGHT_TAB_Y_POS, Tab::Requests);
    addPanel(_friendListComponent);
    addPanel(_friendRequestComponent);
    // Comes last, as it touches the tab panel, both titles and both lists.
    selectTab(Tab::Challenges);
}

// Pairs an asset's name with the key that a component asks for. A component that needs new art
// needs its line here, so that the art is there before the component is built.
void ZDChallengePopupView::ripArt() {
    SpriteRipper& ripper = *_spriteRipper;
    ripper.ripMovieClip("assets.zdlauncher.ChallengeTabPanel", TAB_PANEL);
    ripper.ripMovieClip("assets.zdlauncher.ChallengeLeftTitle", LEFT_TITLE);
    ripper.ripMovieClip("assets.zdlauncher.ChallengeRightTile", RIGHT_TITLE);
    ripper.ripSprite("assets.zdlauncher.AddBuddyInputTextBacking", ZDFriendPopupBuddyComponent::ADD_BUDDY_TEXT_BACKING);
    ripper.ripButton("assets.zdlauncher.AddBuddyBtn", ZDFriendPopupBuddyComponent::ADD_BUDDY_BTN);

    ripper.ripSprite("assets.zdlauncher.BuddyBacking", ZDBuddyComponent::BUDDY_BACKING);
    ripper.ripButton("assets.zdlauncher.AcceptBuddyBtn", ZDRequestBuddyComponent::ACCEPT_BTN);
    ripper.ripButton("assets.zdlauncher.DeclineBuddyBtn", ZDRequestBuddyComponent::DECLINE_BTN);
    ripper.ripButton("assets.zdlauncher.ChallengePlayBtn", ZDChallengeBuddyComponent::PLAY_BTN);
    ripper.ripButton("assets.zdlauncher.ChallengeRematchBtn", ZDChallengeBuddyComponent::REMATCH_BTN);
    ripper.ripButton("assets.zdlauncher.ChallengeYourTurnBtn", ZDChallengeBuddyComponent::YOUR_TURN_BTN);
    ripper.ripButton("assets.zdlauncher.ChallengeTheirTurnBtn", ZDChallengeBuddyComponent::THEIR_TURN_BTN);

    ripper.ripSprite("assets.zdlauncher.AvatarBackingAsset", ZDAvatarComponent::BACKING_ASSET);
    ripper.ripMovieClip("assets.zdlauncher.AvatarLoadingGraphic", ZDAvatarComponent::GRAPHIC_ASSET);
    ripper.ripMovieClip(SpinnerComponent::WHITE_ART, SpinnerComponent::SPINNER_DEFAULT);
}

ZDChallengePopupView::Picture ZDChallengePopupView::createTabPicture(std::string_view title, double x, double y) {
    const auto picture = adopt(make<AnimatedSpriteComponent>(), backingComponent.get());
    picture->setupAnimatedSpriteComponent(_spriteRipper, title, translatePoint(x, y, false));
    // The frames are states and not a film: frozen, the picture keeps the frame that selectTab()
    // gives it.
    picture->freezeAnim();
    return picture;
}

ZDChallengePopupView::Picture ZDChallengePopupView::createTabTitle(std::string_view title, double x, double y,
                                                                   Tab tab) {
    const auto picture = createTabPicture(title, x, y);
    picture->setButtonMode(true);
    // A click on the open tab counts as well and requests its data again.
    picture->addEventListener(PointerEvent::CLICK, this, [this, tab] { selectTab(tab); });
    return picture;
}

void ZDChallengePopupView::addPanel(const std::shared_ptr<ZDFriendPopupBaseComponent>& panel) {
    panel->setSpriteRipper(_spriteRipper);
    panel->buildComponent();
    panel->setPosition(translatePoint(0, PANEL_Y, false));
    panel->addEventListener(ZDFriendPopupBaseComponent::REQUEST_THUMBNAIL, this, [this](CustomEvent& event) {
        sendCustomEvent(REQUEST_THUMBNAIL_IMAGE, event.eventBody());
    });
    // The panels hang on `_tabPanel`, which therefore has to be made before them.
    adopt(panel, _tabPanel.get());
}

void ZDChallengePopupView::selectTab(Tab tab) {
    // Frame 0 of a title means selected and 1 not selected: for Requests the left title gets 1,
    // the right one 0 and the panel 1.
    const bool isLeft = tab == Tab::Challenges;
    _leftTitle->overrideCurAnimFrame(isLeft ? 0 : 1);
    _rightTitle->overrideCurAnimFrame(isLeft ? 1 : 0);
    _tabPanel->overrideCurAnimFrame(isLeft ? 0 : 1);
    sendCustomEvent(isLeft ? REQUEST_CHALLENGE_DATA : REQUEST_FRIEND_DATA);
    _friendListComponent->setVisible(isLeft);
    _friendRequestComponent->setVisible(!isLeft);
}

// Asks for both lists and leaves the open tab as it is.
void ZDChallengePopupView::refresh() {
    sendCustomEvent(REQUEST_CHALLENGE_DATA);
    sendCustomEvent(REQUEST_FRIEND_DATA);
}

void ZDChallengePopupView::populateAvatar(const BitmapDataPtr& image, int id) {
    // An id may have a row in either list, in both or in none; a missing row is null and skipped.
    for (ZDBuddyComponent* row : {_friendListComponent->rowOf(id), _friendRequestComponent->rowOf(id)})
        if (row) row->updateAvatar(image);
}

} // namespace zd
