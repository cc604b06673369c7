#pragma once

#include <string>

namespace zd {

/// One entry of a user's data store: the body of SAVE_USER_DATA and of RECEIVED_USER_DATA.
struct UserDataEntry {
    std::string key;
    std::string data;
};

} // namespace zd
