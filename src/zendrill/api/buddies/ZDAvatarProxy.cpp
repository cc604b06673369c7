#include "zendrill/api/buddies/ZDAvatarProxy.h"

#include "common/tools/StringTool.h"
#include "zendrill/api/buddies/BuddyRequests.h"
#include "zendrill/model/ZDAvatarVO.h"
#include "zendrill/model/ZDLauncherNotifications.h"

namespace zd {
namespace {

constexpr const char* FRIEND_ID = "friendId";
constexpr const char* KEY = "key";

/// The three numbers, joined by hyphens, that the text ends with.
std::optional<std::string> keyAtEndOf(std::string_view text) {
    size_t start = text.size();
    for (int number = 0; number < 3; ++number) {
        if (number > 0 && (start == 0 || text[--start] != '-')) return std::nullopt;
        const size_t end = start;
        while (start > 0 && text[start - 1] >= '0' && text[start - 1] <= '9') --start;
        if (start == end) return std::nullopt;
    }
    return std::string(text.substr(start));
}

/// The first key that is followed by any one character and "png".
std::optional<std::string> keyOf(std::string_view path) {
    const std::string lowerCase = StringTool::toLowerCase(path);
    for (size_t png = lowerCase.find("png", 1); png != std::string::npos; png = lowerCase.find("png", png + 1))
        if (auto key = keyAtEndOf(path.substr(0, png - 1))) return key;
    return std::nullopt;
}

} // namespace

ZDAvatarProxy::ZDAvatarProxy() : AssetProxy(NAME, ZDLauncherNotifications::FACADE_KEY) {}

void ZDAvatarProxy::loadAvatar(int userId, const std::string& avatarPath) {
    const auto key = keyOf(avatarPath);
    if (!key) {
        // The caller warns of what is thrown, so the row alone is told here.
        sendNoPicture(userId);
        throw QLError("Unable to extract avatar key from \"" + avatarPath + "\"");
    }
    // Anything else would become part of the server's name.
    if (!avatarPath.starts_with('/')) return giveUp(userId, "its path does not begin with a slash");

    const ZDAvatarVO& cache = ZDAvatarVO::getInstance();
    if (cache.avatarExists(*key) && cache.userLinkedToAvatar(userId, *key))
        return sendNotification(ZDLauncherNotifications::LOADED_AVATAR,
                                LoadedAvatar{userId, cache.getUserAvatar(userId)});

    QLLogger::debug("Requesting Avatar " + avatarPath + " for user #" + std::to_string(userId));
    const auto request = make<ZDAvatarRequest>(avatarPath);
    request->meta = {{FRIEND_ID, userId}, {KEY, *key}};
    send(request);
}

void ZDAvatarProxy::onRequestSuccess(QLRequestEvent& event) {
    const auto& request = event.qlRequest<ZDAvatarRequest>();
    const int userId = request.meta.at(FRIEND_ID).as<int>();
    const BitmapDataPtr picture = request.responseBitmapData();
    if (!picture) return giveUp(userId, "the answer is no picture, or too large a one");

    sendNotification(ZDLauncherNotifications::LOADED_AVATAR, LoadedAvatar{userId, picture});
    ZDAvatarVO::getInstance().storeUserAvatar(userId, request.meta.at(KEY).text(), picture);
}

void ZDAvatarProxy::onRequestError(QLRequestEvent& event) {
    // Status 0 is also an answer that was too long, which was cut off.
    giveUp(event.qlRequest().meta.at(FRIEND_ID).as<int>(), "status " + std::to_string(event.statusCode()));
}

void ZDAvatarProxy::giveUp(int userId, const std::string& reason) {
    QLLogger::warning("Could not load the avatar of user #" + std::to_string(userId) + ": " + reason);
    sendNoPicture(userId);
}

void ZDAvatarProxy::sendNoPicture(int userId) {
    sendNotification(ZDLauncherNotifications::LOADED_AVATAR, LoadedAvatar{userId, nullptr});
}

} // namespace zd
