#pragma once

#include "zendrill/api/Records.h"
#include "zendrill/api/ZDProxy.h"

namespace zd {

class ZDFriendRequest;

/// Makes the buddy calls, several at once if need be, with a token that the caller has fetched. It stays registered
/// until one fails.
class ZDFriendProxy : public ZDProxy {
public:
    static constexpr std::string_view NAME = "ZDFriendProxy";

    ZDFriendProxy();

    /// Sends LOADED_FRIENDS_LIST with a BuddyList.
    void getFriends(const std::string& token);
    /// Sends LOADED_FRIEND_REQUESTS with a BuddyList.
    void getFriendRequests(const std::string& token);
    /// Sends SEARCHED_FOR_FRIEND with the FoundPlayers.
    void searchForFriend(const std::string& token, const std::string& friendName);
    /// Sends ADDED_FRIEND_REQUEST if the server has made a new request.
    void sendFriendRequest(const std::string& token, int friendId);
    /// Sends ACCEPTED_FRIEND_REQUEST.
    void acceptFriendRequest(const std::string& token, int friendId);
    /// Sends DECLINED_FRIEND_REQUEST.
    void declineFriendRequest(const std::string& token, int friendId);

    /// Fails the call that the notification asked for, because there is no token for it.
    void customOAuthTokenLoadError(const TokenError& failure, const Notification& asking);

private:
    void call(std::shared_ptr<ZDFriendRequest> request);
    void onRequestSuccess(QLRequestEvent& event) override;
    void onRequestError(QLRequestEvent& event) override;
};

} // namespace zd
