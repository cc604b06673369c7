#pragma once

#include "common/api/proxies/APIProxy.h"
#include "zendrill/api/Records.h"

namespace zd {

/// Sends LOADED_AVATAR with a LoadedAvatar, out of ZDAvatarVO or after a download, or without a picture, and with a
/// warning, when none can be had. Each picture is downloaded once, for all the players who have it. It stays
/// registered.
class ZDAvatarProxy : public AssetProxy {
public:
    static constexpr std::string_view NAME = "ZDAvatarProxy";

    ZDAvatarProxy();

    /// A cached picture is sent before this returns. Throws a QLError, which the caller must catch, when the path
    /// does not name a picture by a key, as "/avatars/12-3-45.png" does.
    void loadAvatar(int userId, const std::string& avatarPath);
    /// Gives up the downloads under way and those waiting for their turn, for when no screen shows them any more.
    void dropDownloads();

private:
    void onRequestSuccess(QLRequestEvent& event) override;
    void onRequestError(QLRequestEvent& event) override;
    /// Warns, and tells the row that there is no picture.
    void giveUp(int userId, const std::string& reason);
    /// The same for each player who waits for that picture.
    void giveUpPicture(const std::string& key, const std::string& reason);
    void sendNoPicture(int userId);
    /// Those who wait for the picture, who then wait no more.
    std::vector<int> takeWaiting(const std::string& key);

    /// The players waiting for each picture that is being downloaded, by its key.
    std::map<std::string, std::vector<int>> _waitingFor;
};

} // namespace zd
