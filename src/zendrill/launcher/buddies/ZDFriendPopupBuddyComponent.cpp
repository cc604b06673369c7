/*
 * Lets the player name a new buddy and shows the requests from others beneath. The button and the
 * Enter key both end in addBuddy, which raises one event with the name or another when there is
 * none. The rows come from the base class's list, which asks makeContentBox for each.
 */
#include "zendrill/launcher/buddies/ZDFriendPopupBuddyComponent.h"

#include "common/tools/ColourConsts.h"
#include "common/tools/QLLogger.h"
#include "common/ui/sprites/StaticSpriteComponent.h"
#include "platform/display/Stage.h"
#include "zendrill/launcher/buddies/ZDRequestBuddyComponent.h"

namespace zd {
namespace {

constexpr double FIELD_WIDTH = 290;
constexpr double FIELD_FONT_SIZE = 30;
constexpr size_t FIELD_MAX_CHARS = 20;

} // namespace

void ZDFriendPopupBuddyComponent::buildComponent() {
    // The backing and the button stand at y 20 and the field at 30, above the list, which
    // createList starts at 100.
    adopt(make<StaticSpriteComponent>())
        ->setupStaticSpriteComponent(_spriteRipper, ADD_BUDDY_TEXT_BACKING, translatePoint(357, 20, false));

    _addBuddyTextField = adopt(make<ZDInputTextComponent>());
    _addBuddyTextField->setupZDInputTextComponent(367, 30, false, FIELD_FONT_SIZE, ColourConsts::ZD_DARK_GREY,
                                                  FIELD_MAX_CHARS, FIELD_WIDTH, "Username");
    _addBuddyTextField->addEventListener(KeyboardEvent::KEY_DOWN, this, &ZDFriendPopupBuddyComponent::onKeyDown);

    _addBuddyBtn = adopt(make<ButtonComponent>());
    _addBuddyBtn->setupButtonComponent(_spriteRipper, ADD_BUDDY_BTN, translatePoint(670, 20, false));
}

std::string ZDFriendPopupBuddyComponent::buddyUserName() const {
    if (_addBuddyTextField) return _addBuddyTextField->text();
    // Reached when buildComponent has not run yet. The empty text then counts as no name, so
    // addBuddy raises the empty-name event.
    QLLogger::error(QLError("Tried to retrieve buddyUserName but _addBuddyTextField is null"));
    return {};
}

ZDFriendPopupBaseComponent::RowPtr ZDFriendPopupBuddyComponent::makeContentBox(const BuddyRecord& record) {
    const auto row = make<ZDRequestBuddyComponent>();
    row->setupRequestBuddyComponent(_spriteRipper, record);
    return row;
}

void ZDFriendPopupBuddyComponent::onButtonClick(Event& event) {
    // Clicks on a row's buttons match nothing here and are left to the row itself.
    if (event.target() == _addBuddyBtn.get()) addBuddy();
}

void ZDFriendPopupBuddyComponent::onKeyDown(KeyboardEvent& event) {
    // disableMe takes away only the click listener, so a key press has to test enabled for itself.
    if (!enabled || event.keyCode != KeyboardEvent::ENTER) return;
    // Typing must not go on beneath the popups that the search brings up.
    if (!buddyUserName().empty()) Stage::getInstance().setFocus(nullptr);
    // An empty name comes here with the focus still in the field.
    addBuddy();
}

void ZDFriendPopupBuddyComponent::addBuddy() {
    const std::string name = buddyUserName();
    name.empty() ? sendCustomEvent(SHOW_EMPTY_BUDDY_NAME_POPUP) : sendCustomEvent(ADD_BUDDY, name);
}

} // namespace zd
