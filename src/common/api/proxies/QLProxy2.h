#pragma once

#include "common/api/proxies/RunningProxy.h"

#include <optional>

namespace zd {

/// The base of the network proxies: a running proxy that can also send accomplishments.
class QLProxy2 : public RunningProxy {
public:
    using RunningProxy::RunningProxy;

    void addToAccomplishmentsAr(std::string_view type, std::string_view value);
    /// Having added none is reported, and sends nothing.
    void sendAccomplishmentEvent(std::string_view accomplishmentName,
                                 std::optional<std::string_view> accomplishmentType = {});
};

} // namespace zd
