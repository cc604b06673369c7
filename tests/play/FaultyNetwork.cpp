/*
 * Passes the app's requests on to the real backend, keeps a record of them, and swaps an answer
 * for a made-up one where a test has planned a fault. send notes the request, takes a fault for it
 * and forwards either the request or a decoy; its callback then decides what the app hears.
 */
#include "FaultyNetwork.h"

#include <fnmatch.h>
#include <nlohmann/json.hpp>

namespace zd {
namespace {

using Fault = FaultyNetwork::Fault;
using Json = nlohmann::json;

// LostOnTheWay and Stall don't get this far, as send drops their answers, so the default serves
// NoAnswer.
HttpAnswer spoilt(Fault fault, int realStatus, const std::string& quote) {
    switch (fault) {
    case Fault::Unauthorized: return {401, Json{{"error", "Refused " + quote}}.dump()};
    case Fault::ServerError: return {500, "<h1>Could not serve " + quote + "</h1>"};
    case Fault::ServiceUnavailable: return {503, "<h1>Too busy for " + quote + "</h1>"};
    case Fault::Dropped: return {.failure = "Recv failure: Connection reset by peer"};
    case Fault::Unreadable: return {.failure = "Weird server reply"};
    case Fault::Blank: return {realStatus};
    // The length of 5 keeps the zero byte, at which a plain C string would end.
    case Fault::Garbage: return {realStatus, std::string("\xFF\0{[\"", 5) + quote};
    case Fault::JsonText: return {realStatus, Json(quote).dump()};
    case Fault::WrongObject:
        return {realStatus, Json{{"id", "seven"}, {"code", 7}, {"access_token", {7}}, {"letters", quote}}.dump()};
    default: return {.failure = "Couldn't connect to server"};
    }
}

} // namespace

std::shared_ptr<FaultyNetwork> FaultyNetwork::install() {
    std::shared_ptr<HttpBackend>& backend = HttpClient::getInstance().backend;
    // The new network copies the old pointer before the next line replaces it. The other way round
    // it would forward to itself.
    const auto network = std::make_shared<FaultyNetwork>(backend);
    backend = network;
    return network;
}

bool FaultyNetwork::isOfKind(const std::string& request, const std::string& kind) {
    return fnmatch(kind.c_str(), request.c_str(), FNM_PATHNAME) == 0;
}

std::vector<std::string> FaultyNetwork::bodiesOf(const std::string& kind) const {
    std::vector<std::string> bodies;
    // Both lists grow together in send, so one index serves both.
    for (size_t each = 0; each < _requests.size(); ++each)
        if (isOfKind(_requests[each], kind)) bodies.push_back(_bodies[each]);
    return bodies;
}

std::optional<Fault> FaultyNetwork::takeFaultFor(const std::string& request) {
    for (const auto& [kind, fault] : _lasting)
        if (isOfKind(request, kind)) return fault;
    for (auto plan = _plans.begin(); plan != _plans.end(); ++plan) {
        // A request of another kind doesn't use up `spared`. With 2 spared, the third match is
        // struck.
        if (!isOfKind(request, plan->kind) || plan->spared-- > 0) continue;
        const Fault fault = plan->fault;
        _plans.erase(plan);
        return fault;
    }
    return std::nullopt;
}

std::unique_ptr<HttpBackend::Exchange> FaultyNetwork::send(const HttpRequest& wire,
                                                           std::function<void(HttpAnswer)> done) {
    const size_t pathStart = wire.url.find('/', std::size("http://"));
    // With no query, find gives npos and substr runs to the end of the URL.
    _requests.push_back(wire.method + ' ' + wire.url.substr(pathStart, wire.url.find('?') - pathStart));
    _bodies.push_back(wire.body.value_or(""));
    const std::optional<Fault> fault = takeFaultFor(_requests.back());

    // Something real always travels, so that a made-up answer arrives just as a true one does.
    const HttpRequest decoy{.url = wire.url.substr(0, pathStart) + "/nowhere"};
    const std::string quote = wire.url + ' ' + wire.body.value_or("");
    // The comparison rests on the order of the enum: the faults before Stall send the decoy.
    return _real->send(fault && *fault < Fault::Stall ? decoy : wire, [this, fault, quote, done](HttpAnswer answer) {
        // Text that isn't JSON parses to a discarded value, which contains nothing. Tokens are
        // noted even when the app never gets the answer.
        if (const Json grant = Json::parse(answer.body, nullptr, false); grant.contains("access_token"))
            _tokens.push_back(grant.at("access_token"));
        if (fault == Fault::LostOnTheWay || fault == Fault::Stall) return;
        done(fault ? spoilt(*fault, answer.status, quote) : std::move(answer));
    });
}

} // namespace zd
