/*
 * Turns an error into a JSON notice, posts it to the error server and prints a banner on the
 * console when the answer comes. Sending builds the notice from the error, the call's parameters
 * and the stored session and environment, masks it, and starts a transfer. The list of transfers
 * keeps each one alive while it runs.
 */
#include "common/model/QLAirbrake.h"

#include "common/model/Settings.h"
#include "common/tools/QLJson.h"
#include "common/tools/Secrets.h"
#include "platform/core/Console.h"
#include "platform/net/HttpTransfer.h"
#include "platform/net/Url.h"

namespace zd {
namespace {

constexpr std::string_view BANNER[] = {
    R"(        _     ___  ____   ____   ____      _     _  __ _____)",
    R"(       / \   |_ _||  _ \ | __ ) |  _ \    / \   | |/ /| ____|)",
    R"(      / _ \   | | | |_) ||  _ \ | |_) |  / _ \  | ' / |  _|)",
    R"(     / ___ \  | | |  _ < | |_) ||  _ <  / ___ \ | . \ | |___)",
    R"(    /_/   \_\|___||_| \_\|____/ |_| \_\/_/   \_\|_|\_\|_____|)",
};
constexpr size_t RULE_LENGTH = 73;

// The banner is printed whatever the answer holds; the masked address follows only if the answer
// is JSON with a `url` text.
void announce(std::string_view answer) {
    const Console& console = Console::getInstance();
    const std::string rule(RULE_LENGTH, '=');
    console.write(rule);
    for (const std::string_view line : BANNER) console.write(line);
    console.write(rule);
    if (const auto url = QLJson::text(QLJson::tryParse(answer).value_or(Json()), "url"))
        console.write(Secrets::mask(*url));
}

/// An error knows the one frame in which it was made.
Json backtraceOf(const QLError& error) {
    const CallSite& origin = error.origin();
    Json frames = Json::array();
    if (!origin.file.empty())
        frames.push_back({{"file", origin.fileName()}, {"line", origin.line}, {"function", origin.function}});
    return frames;
}

// Missing and empty text both become null, so the key stays in the notice without a blank value.
Json textOrNull(const Json& object, std::string_view key) {
    const std::string text = QLJson::text(object, key).value_or("");
    return text.empty() ? Json() : Json(text);
}

} // namespace

QLAirbrake::QLAirbrake(std::string projectId, std::string apiKey, std::string version, std::string environment,
                       LogValues session, LogValues environmentParams)
    : _projectId(std::move(projectId)),
      _apiKey(std::move(apiKey)),
      _version(std::move(version)),
      _environment(std::move(environment)),
      _session(std::move(session)),
      _environmentParams(std::move(environmentParams)) {}

void QLAirbrake::sendError(const QLError& error, const LogValues& params) {
    if (_projectId.empty() || _apiKey.empty()) return;
    // Finished transfers are dropped here, at the next send, and not in their own listener, where
    // losing the last reference could destroy a transfer in the midst of its event.
    std::erase_if(_transfers, [](const auto& transfer) { return !transfer->isOpen(); });

    HttpTransfer* transfer = _transfers.emplace_back(make<HttpTransfer>()).get();
    // The listener takes a raw pointer, since a shared one held by the transfer's own listener
    // would keep the transfer alive for good.
    transfer->addEventListener(Event::COMPLETE, this, [transfer] { announce(transfer->data()); });
    transfer->load({.url = Settings::getInstance().errorServer + "/api/v3/projects/" + percentEncode(_projectId) +
                           "/notices?key=" + percentEncode(_apiKey),
                    .method = "POST",
                    .body = QLJson::stringify(Secrets::maskJson(notice(error, params))),
                    .contentType = "application/json",
                    .maxAnswerBytes = MAX_ANSWER_BYTES});
}

Json QLAirbrake::notice(const QLError& error, const LogValues& params) const {
    const Json described{{"type", "Error"}, {"message", error.message()}, {"backtrace", backtraceOf(error)}};
    // The errors go through `Json::array` because a lone value in braces may be read as the value
    // itself and not as a list of one. The context repeats the user's id and name from the
    // session.
    return {
        {"notifier",
         {{"name", "QL Airbrake Notifier"}, {"version", "1.0"}, {"url", Settings::getInstance().makerAddress}}},
        {"errors", Json::array({described})},
        {"params", params.json()},
        {"environment", _environmentParams.json()},
        {"session", _session.json()},
        {"context",
         {{"language", "C++"},
          {"environment", _environment},
          {"version", _version},
          {"userId", textOrNull(_session.json(), "userId")},
          {"userName", textOrNull(_session.json(), "userName")}}},
    };
}

} // namespace zd
