#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zd {

/// The value that a variable of settings.cmake had at build time. An unknown name throws std::logic_error.
std::string buildSetting(std::string_view name);

/// The items of a variable that is a list.
std::vector<std::string> buildSettingList(std::string_view name);

} // namespace zd
