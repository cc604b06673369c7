#include "zendrill/api/buddies/BuddyRequests.h"

#include "common/model/QLStaticVars.h"
#include "common/tools/QLJson.h"
#include "common/tools/QLLogger.h"
#include "platform/core/Numbers.h"
#include "platform/net/Url.h"
#include "zendrill/model/ZDAvatarVO.h"
#include "zendrill/model/ZDUserVO.h"

#include <algorithm>

namespace zd {
namespace {

/// The frame's side in this screen's pixels, which is all that a row can show of a larger picture. On a screen smaller
/// than the design one, a picture keeps the frame's design size, which the row shrinks as it does a picture of that
/// size.
int framePixels() {
    return roundToInt(ZDAvatarVO::FRAME_SIDE * std::max(1.0, QLStaticVars::scaleAmount()));
}

} // namespace

ZDFriendRequest::ZDFriendRequest(const std::string& token, std::string_view subType, int friendId,
                                 const std::string& friendName)
    : _subType(subType) {
    const int userId = ZDUserVO::getInstance().zdUserId;
    if (subType == FRIENDS) {
        setUpGet(ZDRequestConsts::getZD_FRIENDS(userId), token);
    } else if (subType == REQUESTS) {
        setUpGet(ZDRequestConsts::getZD_FRIEND_REQUESTS(userId), token);
    } else if (subType == SEARCH) {
        setUrlVariable("username", friendName);
        setUpGet(ZDRequestConsts::ZD_FIND_USER(), token);
    } else if (subType == ADD) {
        setUrl(ZDRequestConsts::getZD_SEND_FRIEND_REQUEST(userId));
        setRequestBody(QLJson::stringify({{"friend_id", friendId}, {"auth_token", token}}));
    } else if (subType == ACCEPT) {
        setMethod("PUT");
        setUrl(ZDRequestConsts::getZD_ACCEPT_FRIEND_REQUEST(userId, friendId));
        setRequestBody(QLJson::stringify({{"auth_token", token}}));
    } else if (subType == DECLINE) {
        setMethod("DELETE");
        setUrl(ZDRequestConsts::getZD_DECLINE_FRIEND_REQUEST(userId, friendId) + "?auth_token=" + percentEncode(token));
        setContentType({});
    } else {
        QLLogger::switchNotFound(subType);
    }
}

void ZDFriendRequest::setUpGet(std::string url, const std::string& token) {
    // The content type stays, although there is no body, because the server expects it.
    setMethod("GET");
    setUrl(std::move(url));
    setUrlVariable("auth_token", token);
    setMaxAnswerBytes(MAX_LIST_ANSWER_BYTES);
}

ZDChallengeCompleteRequest::ZDChallengeCompleteRequest(int userId, int friendId, int gameId, const OptionalToken& token)
    : ZDPostRequest(
          ZDRequestConsts::getCHALLENGE_COMPLETE(userId),
          {{"challenge", {{"challengee_id", friendId}, {"game_id", gameId}}}, {"auth_token", toJson(token)}}) {}

ZDAvatarRequest::ZDAvatarRequest(const std::string& path)
    : ImageAssetRequest(ZDRequestConsts::ZD_CURRENT_SERVER() + path, {}, {framePixels(), MAX_SIDE}) {
    setMaxAnswerBytes(MAX_BYTES);
}

} // namespace zd
