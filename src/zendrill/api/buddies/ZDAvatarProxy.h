#pragma once

#include "common/api/proxies/APIProxy.h"
#include "zendrill/api/Records.h"

namespace zd {

/// Sends LOADED_AVATAR with a LoadedAvatar, out of ZDAvatarVO or after a download, or without a picture, and with a
/// warning, when none can be had. It stays registered.
class ZDAvatarProxy : public AssetProxy {
public:
    static constexpr std::string_view NAME = "ZDAvatarProxy";

    ZDAvatarProxy();

    /// A cached picture is sent before this returns. Throws a QLError, which the caller must catch, when the path
    /// does not name a picture by a key, as "/avatars/12-3-45.png" does.
    void loadAvatar(int userId, const std::string& avatarPath);

private:
    void onRequestSuccess(QLRequestEvent& event) override;
    void onRequestError(QLRequestEvent& event) override;
    /// Warns, and tells the row that there is no picture.
    void giveUp(int userId, const std::string& reason);
    void sendNoPicture(int userId);
};

} // namespace zd
