#pragma once

#include "platform/core/Singleton.h"
#include "platform/display/BitmapData.h"

#include <map>
#include <string>

namespace zd {

/// The buddies' pictures by key, and which key is whose. A picture that is not there reads as null.
class ZDAvatarVO : public Singleton<ZDAvatarVO> {
public:
    /// A picture is shown in a square frame of this many design pixels a side.
    static constexpr int FRAME_SIDE = 64;

    void storeAvatar(const std::string& key, BitmapDataPtr image) { _images[key] = std::move(image); }
    void linkUserAvatar(int userId, const std::string& key) { _keys[userId] = key; }
    void storeUserAvatar(int userId, const std::string& key, BitmapDataPtr image);

    BitmapDataPtr getAvatar(const std::string& key) const { return _images.contains(key) ? _images.at(key) : nullptr; }
    BitmapDataPtr getUserAvatar(int userId) const {
        return userHasAvatar(userId) ? getAvatar(_keys.at(userId)) : nullptr;
    }

    bool avatarExists(const std::string& key) const { return getAvatar(key) != nullptr; }
    bool userHasAvatar(int userId) const { return _keys.contains(userId); }
    bool userLinkedToAvatar(int userId, const std::string& key) const {
        return userHasAvatar(userId) && _keys.at(userId) == key;
    }

private:
    friend Singleton;
    ZDAvatarVO() = default;

    std::map<std::string, BitmapDataPtr> _images;
    std::map<int, std::string> _keys;
};

} // namespace zd
