/*
 * Stores a picture under its key, then links the user to that key.
 */
#include "zendrill/model/ZDAvatarVO.h"

namespace zd {

void ZDAvatarVO::storeUserAvatar(int userId, const std::string& key, BitmapDataPtr image) {
    storeAvatar(key, std::move(image));
    linkUserAvatar(userId, key);
}

} // namespace zd
