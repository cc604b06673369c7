#pragma once

#include "common/ui/lists/VerticalListComponentTablet.h"
#include "zendrill/launcher/buddies/ZDBuddyComponent.h"

#include <map>

namespace zd {

/// The base of the challenge popup's two panels: a scroll list with a row for each player, or else a message.
class ZDFriendPopupBaseComponent : public QLComponent {
public:
    /// A CustomEvent with an AvatarRequest, raised for each row once that can be found by its id.
    static constexpr std::string_view REQUEST_THUMBNAIL = "ZDFriendPopupBaseComponent.RequestThumbnail";

    using RowPtr = std::shared_ptr<ZDBuddyComponent>;

    ZDFriendPopupBaseComponent() { isAnimated = true; }

    /// The ripper must hold the art of the panel and its rows.
    void setSpriteRipper(const SpriteRipperPtr& ripper) { _spriteRipper = ripper; }
    virtual void buildComponent() {}
    /// Replaces all the rows.
    void refresh(const BuddyList& records);
    /// The rows by user id. Of two with one id it holds the later.
    const std::map<int, RowPtr>& friendDictionary() const { return _friendDictionary; }
    /// Null when the player has no row.
    ZDBuddyComponent* rowOf(int id) const;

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
    std::map<int, RowPtr> _friendDictionary;
};

} // namespace zd
