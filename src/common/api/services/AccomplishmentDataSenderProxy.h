#pragma once

#include "common/api/services/ServiceProxy.h"
#include "common/tools/AccomplishmentEvent.h"

namespace zd {

/// Sends accomplishments, and turns the awards in the answer into credits, points, popups and exercise results.
class AccomplishmentDataSenderProxy : public ServiceProxy {
public:
    static constexpr std::string_view NAME = "AccomplishmentDataSenderProxy";

    explicit AccomplishmentDataSenderProxy(std::string_view facadeKey) : ServiceProxy(NAME, facadeKey) {}

    /// Does nothing while nobody is signed in.
    void sendAccomplishment(const AccomplishmentEvent& event);

protected:
    void onRequestSuccess(QLRequestEvent& event) override;
    void onRequestError(QLRequestEvent& event) override;

private:
    void handleAnswer(const Json& answer);
    void handleAwards(const Json& awards);
};

} // namespace zd
