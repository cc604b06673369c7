/*
 * Turns a list of player records into a scroll list whose rows are made on demand, or into a
 * message when there are no records. A refresh swaps records, ids and rows together; the list then
 * calls back with an index for each row it needs, and the finished row is filed by player id so
 * that later answers can reach it. Derived panels supply the size of the list, the rows and the
 * message.
 */
#include "zendrill/launcher/buddies/ZDFriendPopupBaseComponent.h"

#include "common/tools/ColourConsts.h"
#include "zendrill/launcher/core/NotificationBodies.h"

namespace zd {
namespace {

constexpr double LIST_X = 28;
constexpr double LIST_WIDTH = 870;
constexpr double ROW_GAP = 5;

} // namespace

void ZDFriendPopupBaseComponent::refresh(const BuddyList& records) {
    if (isCleared()) return;
    clearSingleComponent(_list, true);
    clearSingleComponent(_noDataText, true);
    _friendDictionary.clear();
    // Kept as a member because the callback below reads records by index long after this call has
    // returned.
    _records = records;
    _listed.clear();
    // The ids are known at once, while the rows follow with scrolling, so lists() can be true for
    // a player whose rowOf() is still null.
    for (const BuddyRecord& record : _records) _listed.insert(record.id);
    _list = createList();
    if (_records.empty()) return showNoDataMessage(noDataMessage());

    // A row, and its picture, costs something only once it is scrolled near.
    _list->addToMeAsShown(_records.size(), ROW_GAP, [this](size_t index) -> ComponentPtr {
        // Clearing empties _records, so a late callback would index past its end.
        if (isCleared()) return nullptr;
        const BuddyRecord& record = _records[index];
        const RowPtr row = makeContentBox(record);
        _friendDictionary[record.id] = row;
        sendCustomEvent(REQUEST_THUMBNAIL, AvatarRequest{record.id, record.avatarUrl});
        return row;
    });
    _list->createScrollBar(ColourConsts::ZD_BUDDY_SCROLL_GREY);
    // The list is new, so a panel that was enabled earlier has to enable it here.
    if (enabled) _list->enableMe();
}

ZDBuddyComponent* ZDFriendPopupBaseComponent::rowOf(int id) const {
    const auto found = _friendDictionary.find(id);
    return found == _friendDictionary.end() ? nullptr : found->second.get();
}

ZDFriendPopupBaseComponent::ListPtr ZDFriendPopupBaseComponent::createListAt(double y, double height) {
    const auto list = adopt(make<VerticalListComponentTablet>());
    list->setupScrollPaneComponent(LIST_WIDTH, height);
    list->setPosition(translatePoint(LIST_X, y, false));
    return list;
}

void ZDFriendPopupBaseComponent::showNoDataMessage(std::string_view text) {
    _noDataText = adopt(make<FteTextComponent>());
    _noDataText->createTextFromString(text, {.fontSize = 30,
                                             .maxWidth = 600,
                                             .fontName = FontConsts::CFF_MIKADO_BOLD,
                                             .fontColour = ColourConsts::ZD_DARK_GREY,
                                             .alignment = QLAlignment::ALIGN_CENTRE_HORIZONTAL});
    _noDataText->setPosition(translatePoint(150, 200, false));
}

void ZDFriendPopupBaseComponent::enableMe() {
    QLComponent::enableMe();
    // Listens only if the base call has really left the panel enabled.
    if (enabled) addEventListener(ButtonComponent::CLICK, this, &ZDFriendPopupBaseComponent::onButtonClick);
}

void ZDFriendPopupBaseComponent::disableMe() {
    QLComponent::disableMe();
    removeEventListener(ButtonComponent::CLICK, this);
}

void ZDFriendPopupBaseComponent::clearComponentData() {
    _friendDictionary.clear();
    _records.clear();
    _listed.clear();
    QLComponent::clearComponentData();
}

} // namespace zd
