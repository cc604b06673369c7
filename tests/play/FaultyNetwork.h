#pragma once

#include "platform/net/HttpClient.h"

#include <optional>

namespace zd {

/// Stands between the app and its real network, and spoils the requests that a test picks. What it makes up quotes
/// the request, secrets and all, as a careless server's error page would.
class FaultyNetwork : public HttpBackend {
public:
    /// With the first five the server never sees the request. With the others it acts on it, but its answer is lost.
    /// After LostOnTheWay and Stall the app hears nothing at all. After Dropped the connection breaks as the answer
    /// comes, and after Unreadable what comes is no HTTP answer.
    enum class Fault {
        NoAnswer,
        LostOnTheWay,
        Unauthorized,
        ServerError,
        ServiceUnavailable,
        Stall,
        Dropped,
        Unreadable,
        Blank,
        Garbage,
        JsonText,
        WrongObject
    };

    /// Puts a new one in front of the host's network.
    static std::shared_ptr<FaultyNetwork> install();
    explicit FaultyNetwork(std::shared_ptr<HttpBackend> real) : _real(std::move(real)) {}

    /// Whether a request, such as "GET /api/users/7/friends", is of a kind, such as "GET /api/users/*/friends".
    static bool isOfKind(const std::string& request, const std::string& kind);

    /// Spoils one request of this kind, after letting `spared` of them through.
    void spoil(std::string kind, Fault fault, int spared = 0) { _plans.push_back({std::move(kind), fault, spared}); }
    /// Spoils every request of this kind until `stopSpoiling`, whatever else is planned for it.
    void spoilEvery(std::string kind, Fault fault) { _lasting.push_back({std::move(kind), fault}); }
    void stopSpoiling() { _lasting.clear(); }
    /// Whether every request that was to be spoilt once has been.
    bool hasStruck() const { return _plans.empty(); }

    /// Each as its method and path.
    const std::vector<std::string>& requests() const { return _requests; }
    /// The bodies of the requests of a kind, in the order sent.
    std::vector<std::string> bodiesOf(const std::string& kind) const;
    /// Every token that the server has granted.
    const std::vector<std::string>& tokens() const { return _tokens; }

    std::unique_ptr<Exchange> send(const HttpRequest& wire, std::function<void(HttpAnswer)> done) override;

private:
    struct Plan {
        std::string kind;
        Fault fault;
        int spared;
    };

    std::optional<Fault> takeFaultFor(const std::string& request);

    std::shared_ptr<HttpBackend> _real;
    std::vector<Plan> _plans;
    std::vector<std::pair<std::string, Fault>> _lasting;
    std::vector<std::string> _requests;
    std::vector<std::string> _bodies;
    std::vector<std::string> _tokens;
};

} // namespace zd
