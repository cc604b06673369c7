#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zd {

/// Opens an address in the system's browser or in another app, provided that it is well formed and its scheme is
/// http, https or one of the settings' app and store schemes. Otherwise it warns and gives false.
/// Nothing opens an address in any other way.
bool openAddress(std::string_view address);

/// The address as the base of a server, without a trailing slash. None unless passwords may be sent there: it must
/// be HTTPS, or HTTP on loopback, with no user, query or fragment.
std::optional<std::string> toServerBase(std::string_view address);

} // namespace zd
