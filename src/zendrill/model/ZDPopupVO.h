#pragma once

#include "platform/core/Singleton.h"

#include <string>
#include <string_view>

namespace zd {

/// The query that asks whether to add a buddy, and whom it would add.
class ZDPopupVO : public Singleton<ZDPopupVO> {
public:
    static constexpr std::string_view CONFIRM_ADD_FRIEND = "Would you like to add ";

    /// Who was found, cut to fit the popup and with the question mark. Empty when the text set was blank.
    std::string friendRequestInfo() const;
    void setFriendRequestInfo(std::string_view info) { _friendRequestInfo = info; }
    /// The popup's message, by which its Yes is recognised.
    std::string confirmAddFriend() const { return std::string(CONFIRM_ADD_FRIEND) + friendRequestInfo(); }

    int confirmFriendId = 0;
    std::string errorRemoteURLToNavigateTo;

private:
    friend Singleton;
    ZDPopupVO() = default;

    std::string _friendRequestInfo;
};

} // namespace zd
