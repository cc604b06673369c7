#pragma once

#include "zendrill/api/Records.h"
#include "zendrill/api/ZDProxy.h"

namespace zd {

/// Polls for buddy requests and challenges, and sends USER_STATUS_UPDATE after each answer. A poll that gets no answer
/// is passed over; any other failure ends the proxy. Registering it starts the poll, so whoever wants to stop the poll
/// looks the proxy up and never makes one.
class ZDUserStatusProxy : public ZDCallProxy {
public:
    static constexpr std::string_view NAME = "ZDUserStatusProxy";
    static constexpr Seconds DEFAULT_INTERVAL{20};

    ZDUserStatusProxy();

    void onRegister() override;
    void dispose() override;

    /// Polls at once, and from then on at the interval.
    void startStatusPoll(Seconds interval = DEFAULT_INTERVAL);
    /// Nothing more is heard of the polls under way either.
    void stopStatusPoll();
    /// One poll, unless nobody is signed in.
    void requestUserStatus();

private:
    void onRequestSuccess(QLRequestEvent& event) override;
    void onRequestUnanswered(QLRequestEvent&) override {}

    Timer _timer;
    /// By this a token that was asked for before a stop is known.
    unsigned _stops = 0;
};

} // namespace zd
