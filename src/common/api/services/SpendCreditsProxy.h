#pragma once

#include "common/api/services/ServiceProxy.h"

namespace zd {

/// Spends the user's credits, and lowers the balance shown once the server has agreed.
class SpendCreditsProxy : public ServiceProxy {
public:
    static constexpr std::string_view NAME = "SpendCreditsProxy";

    explicit SpendCreditsProxy(std::string_view facadeKey) : ServiceProxy(NAME, facadeKey) {}

    void spendCredits(int credits);

protected:
    void onRequestSuccess(QLRequestEvent& event) override;
    void onRequestError(QLRequestEvent& event) override;
};

} // namespace zd
