#pragma once

#include "common/ui/lists/VerticalListComponentTablet.h"
#include "zendrill/launcher/buddies/ZDBuddyComponent.h"

#include <map>
#include <set>

namespace zd {

/// The base of the challenge popup's two panels: a scroll list with a row for each player, or else a message. A row is
/// made when it is first scrolled near.
class ZDFriendPopupBaseComponent : public QLComponent {
public:
    /// A CustomEvent with an AvatarRequest, raised for each row once it is made and can be found by its id.
    static constexpr std::string_view REQUEST_THUMBNAIL = "ZDFriendPopupBaseComponent.RequestThumbnail";

    using RowPtr = std::shared_ptr<ZDBuddyComponent>;

    ZDFriendPopupBaseComponent() { isAnimated = true; }

    /// The ripper must hold the art of the panel and its rows.
    void setSpriteRipper(const SpriteRipperPtr& ripper) { _spriteRipper = ripper; }
    virtual void buildComponent() {}
    /// Replaces all the rows.
    void refresh(const BuddyList& records);
    /// The rows made so far by user id. Of two with one id it holds the later.
    const std::map<int, RowPtr>& friendDictionary() const { return _friendDictionary; }
    /// Null when the player has no row, or none has been made yet.
    ZDBuddyComponent* rowOf(int id) const;
    /// Whether the player is on the list, shown or not.
    bool lists(int id) const { return _listed.contains(id); }

    void enableMe() override;
    void disableMe() override;
    void clearComponentData() override;

protected:
    using ListPtr = std::shared_ptr<VerticalListComponentTablet>;

    virtual std::string_view noDataMessage() const = 0;
    virtual ListPtr createList() = 0;
    virtual RowPtr makeContentBox(const BuddyRecord& record) = 0;
    /// Hears the rows' buttons too.
    virtual void onButtonClick(Event&) {}

    /// Makes an empty list as wide as the panel, and shows it. The arguments are in design units.
    ListPtr createListAt(double y, double height);

private:
    void showNoDataMessage(std::string_view text);

    ListPtr _list;
    std::shared_ptr<FteTextComponent> _noDataText;
    BuddyList _records;
    std::set<int> _listed;
    std::map<int, RowPtr> _friendDictionary;
};

} // namespace zd
