#include "zendrill/api/buddies/ZDAvatarProxy.h"

#include "common/tools/StringTool.h"
#include "zendrill/api/buddies/BuddyRequests.h"
#include "zendrill/model/ZDAvatarVO.h"
#include "zendrill/model/ZDLauncherNotifications.h"

#include <algorithm>

namespace zd {
namespace {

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

    // The key names the picture, so the players who share one share its download and its bitmap.
    ZDAvatarVO& cache = ZDAvatarVO::getInstance();
    if (cache.avatarExists(*key)) {
        cache.linkUserAvatar(userId, *key);
        return sendNotification(ZDLauncherNotifications::LOADED_AVATAR, LoadedAvatar{userId, cache.getAvatar(*key)});
    }
    const auto [waiting, isNew] = _waitingFor.try_emplace(*key);
    if (std::find(waiting->second.begin(), waiting->second.end(), userId) == waiting->second.end())
        waiting->second.push_back(userId);
    if (!isNew) return;

    QLLogger::debug("Requesting Avatar " + avatarPath + " for user #" + std::to_string(userId));
    const auto request = make<ZDAvatarRequest>(avatarPath);
    request->meta = {{KEY, *key}};
    send(request);
}

void ZDAvatarProxy::dropDownloads() {
    qlLoader().dropRequests();
    _waitingFor.clear();
}

void ZDAvatarProxy::onRequestSuccess(QLRequestEvent& event) {
    const auto& request = event.qlRequest<ZDAvatarRequest>();
    const std::string key = request.meta.at(KEY).text();
    const BitmapDataPtr picture = request.responseBitmapData();
    if (!picture) return giveUpPicture(key, "the answer is no picture, or too large a one");

    ZDAvatarVO& cache = ZDAvatarVO::getInstance();
    cache.storeAvatar(key, picture);
    for (const int userId : takeWaiting(key)) {
        cache.linkUserAvatar(userId, key);
        sendNotification(ZDLauncherNotifications::LOADED_AVATAR, LoadedAvatar{userId, picture});
    }
}

void ZDAvatarProxy::onRequestError(QLRequestEvent& event) {
    // Status 0 is also an answer that was too long, which was cut off.
    giveUpPicture(event.qlRequest().meta.at(KEY).text(), "status " + std::to_string(event.statusCode()));
}

std::vector<int> ZDAvatarProxy::takeWaiting(const std::string& key) {
    const auto waiting = _waitingFor.find(key);
    if (waiting == _waitingFor.end()) return {};
    std::vector<int> userIds = std::move(waiting->second);
    _waitingFor.erase(waiting);
    return userIds;
}

void ZDAvatarProxy::giveUpPicture(const std::string& key, const std::string& reason) {
    for (const int userId : takeWaiting(key)) giveUp(userId, reason);
}

void ZDAvatarProxy::giveUp(int userId, const std::string& reason) {
    QLLogger::warning("Could not load the avatar of user #" + std::to_string(userId) + ": " + reason);
    sendNoPicture(userId);
}

void ZDAvatarProxy::sendNoPicture(int userId) {
    sendNotification(ZDLauncherNotifications::LOADED_AVATAR, LoadedAvatar{userId, nullptr});
}

} // namespace zd
