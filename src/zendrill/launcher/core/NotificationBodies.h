#pragma once

#include <string>

namespace zd {

/// The body of LOGIN_USER.
struct LoginDetails {
    std::string userName;
    std::string password;
};

/// The body of LOAD_AVATAR.
struct AvatarRequest {
    int friendId = 0;
    std::string avatarPath;
};

} // namespace zd
