#pragma once

#include "common/ui/fields/ZDInputTextComponent.h"
#include "zendrill/launcher/buddies/ZDFriendPopupBaseComponent.h"

namespace zd {

/// The right panel: a field in which to name a new buddy, above the requests that other players have sent.
class ZDFriendPopupBuddyComponent : public ZDFriendPopupBaseComponent {
public:
    /// A CustomEvent with the name, as a text. The field's prompt counts as a name.
    static constexpr std::string_view ADD_BUDDY = "ZDFriendPopupBuddyComponent.addBuddy";
    static constexpr std::string_view SHOW_EMPTY_BUDDY_NAME_POPUP =
        "ZDFriendPopupBuddyComponent.showEmptyBuddyNamePopup";

    static constexpr std::string_view ADD_BUDDY_TEXT_BACKING = "addBuddyTextBacking";
    static constexpr std::string_view ADD_BUDDY_BTN = "addBuddyBtn";

    void buildComponent() override;
    /// Without any white space.
    std::string buddyUserName() const;

private:
    std::string_view noDataMessage() const override { return "You do not have any Reru Zevid requests."; }
    ListPtr createList() override { return createListAt(100, 370); }
    RowPtr makeContentBox(const BuddyRecord& record) override;

    void onButtonClick(Event& event) override;
    void onKeyDown(KeyboardEvent& event);
    void addBuddy();

    std::shared_ptr<ZDInputTextComponent> _addBuddyTextField;
    std::shared_ptr<ButtonComponent> _addBuddyBtn;
};

} // namespace zd
