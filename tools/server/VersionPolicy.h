#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace zd::server {

/// Tells an app whether its version will do. Versions are numbers with dots between them; 1.2 equals 1.2.0.
class VersionPolicy {
public:
    /// An empty text sets no bound.
    VersionPolicy(std::string_view minimum, std::string_view latest);

    /// "OK", "REQUEST_UPGRADE" or "FORCE_UPGRADE".
    std::string_view judge(std::string_view version) const;

private:
    std::vector<std::int64_t> _minimum, _latest;
};

} // namespace zd::server
