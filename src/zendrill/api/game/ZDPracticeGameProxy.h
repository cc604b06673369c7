#pragma once

#include "common/api/proxies/APIProxy.h"

namespace zd {

/// Reports the practice games that ZendrillVO has counted. Without a connection or an answer it gives up in silence,
/// and the count waits for the next report.
class ZDPracticeGameProxy : public APIProxy {
public:
    static constexpr std::string_view NAME = "ZDPracticeGameProxy";

    ZDPracticeGameProxy();

    void reportGames();

private:
    void onRequestSuccess(QLRequestEvent& event) override;
    void onRequestError(QLRequestEvent& event) override;
    void onRequestUnanswered(QLRequestEvent&) override { handleNoInternetConnection(); }
    void handleNoInternetConnection() override;
};

} // namespace zd
