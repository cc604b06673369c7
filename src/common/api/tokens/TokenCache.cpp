/*
 * Keeps one token with the time it was stored, and runs the transfers that fetch it. exchange
 * lists its transfer until it ends, then hands a JSON object to onAnswer or a TokenError to
 * onError; resetVO closes those still listed.
 */
#include "common/api/tokens/TokenCache.h"

#include "common/api/requests/APIRequest.h"
#include "common/tools/QLJson.h"

namespace zd {

void TokenCache::resetVO() {
    _token.reset();
    for (const auto& transfer : std::exchange(_transfers, {})) transfer->close();
}

std::optional<std::string> TokenCache::freshToken() const {
    // The age must be below the lifetime, and a forgotten token gives none even while its time
    // stamp is recent.
    return _lastUpdate.elapsed() < _lifetime ? _token : std::nullopt;
}

void TokenCache::store(const std::string& token) {
    _token = token;
    _lastUpdate = Moment::now();
}

void TokenCache::exchange(HttpRequest request, TokenErrorCallback onError, std::function<bool(const Json&)> onAnswer) {
    const auto onEnd = [this, onError, onAnswer](Event& event) {
        const auto transfer = share(event.targetAs<HttpTransfer>());
        // The local pointer still holds the transfer, so leaving the list does not destroy it
        // while its own event is handled.
        std::erase(_transfers, transfer);
        if (event.type() == Event::IO_ERROR) return onError({transfer->errorText(), transfer->status()});

        const auto answer = QLJson::tryParse(transfer->data());
        if (!answer || !answer->is_object() || !onAnswer(*answer)) onError({"Unexpected answer", transfer->status()});
    };

    HttpTransfer& transfer = *_transfers.emplace_back(make<HttpTransfer>());
    transfer.addEventListener(Event::COMPLETE, this, onEnd);
    transfer.addEventListener(Event::IO_ERROR, this, onEnd);
    request.maxAnswerBytes = APIRequest::MAX_ANSWER_BYTES;
    transfer.load(request);
}

} // namespace zd
