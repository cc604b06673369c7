#pragma once

#include <nlohmann/json_fwd.hpp>

namespace zd {

/// A JSON value whose objects keep their keys in order, as the servers see them. QLJson.h has the whole type.
using Json = nlohmann::ordered_json;

} // namespace zd
