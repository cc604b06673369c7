#pragma once

#include "common/api/requests/AssetRequest.h"
#include "zendrill/api/ZDRequest.h"
#include "zendrill/api/ZDRequestConsts.h"

namespace zd {

/// One of the signed-in player's six buddy calls. Any other subtype is reported, and has no address.
class ZDFriendRequest : public ZDPostRequest {
public:
    static constexpr std::string_view FRIENDS = "ZDFriendRequest.FRIENDS";
    static constexpr std::string_view REQUESTS = "ZDFriendRequest.REQUESTS";
    static constexpr std::string_view SEARCH = "ZDFriendRequest.SEARCH";
    static constexpr std::string_view ADD = "ZDFriendRequest.ADD";
    static constexpr std::string_view ACCEPT = "ZDFriendRequest.ACCEPT";
    static constexpr std::string_view DECLINE = "ZDFriendRequest.DECLINE";

    ZDFriendRequest(const std::string& token, std::string_view subType, int friendId = 0,
                    const std::string& friendName = {});

    const std::string& subType() const { return _subType; }

private:
    void setUpGet(std::string url, const std::string& token);

    std::string _subType;
};

/// Asks for the player's challenges.
class ZDChallengeRequest : public ZDRequest {
public:
    ZDChallengeRequest(const std::string& token, int userId)
        : ZDRequest(ZDRequestConsts::getZD_LIST_OF_CHALLENGES(userId), token) {
        setContentType(CONTENT_JSON);
        setMaxAnswerBytes(MAX_LIST_ANSWER_BYTES);
    }
};

/// Says that a saved game opens or answers a challenge.
class ZDChallengeCompleteRequest : public ZDPostRequest {
public:
    ZDChallengeCompleteRequest(int userId, int friendId, int gameId, const OptionalToken& token = {});
};

/// Fetches a picture from a path on the competition server. One larger than its frame on this screen is reduced to
/// fit the frame as soon as it arrives, and its full size is never kept.
class ZDAvatarRequest : public ImageAssetRequest {
public:
    /// An avatar is 64 by 64 pixels, a few kilobytes; this leaves ample room even for a photograph.
    static constexpr size_t MAX_BYTES = 1 << 20;
    /// Ample for the largest frame of the largest screen. A picture whose file says it is larger is refused unread.
    static constexpr int MAX_SIDE = 512;

    explicit ZDAvatarRequest(const std::string& path);
};

} // namespace zd
