#include "common/api/tokens/TokenCache.h"

#include "common/tools/QLJson.h"

#include <algorithm>

namespace zd {

void TokenCache::resetVO() {
    _token.reset();
    for (const auto& transfer : std::exchange(_transfers, {})) transfer->close();
}

std::optional<std::string> TokenCache::freshToken() const {
    // The calendar goes on while the computer sleeps, when the app's clock stands still, but it can also be set back.
    const Clock& clock = Clock::getInstance();
    const auto byCalendar = static_cast<double>(clock.epochMillis() - _timeOfLastUpdate);
    const double age = std::max(byCalendar, (clock.now() - _uptimeOfLastUpdate).count());
    return age < static_cast<double>(_lifetime.count()) ? _token : std::nullopt;
}

void TokenCache::store(const std::string& token) {
    _token = token;
    _timeOfLastUpdate = Clock::getInstance().epochMillis();
    _uptimeOfLastUpdate = Clock::getInstance().now();
}

void TokenCache::exchange(const HttpRequest& request, TokenErrorCallback onError,
                          std::function<bool(const Json&)> onAnswer) {
    const auto onEnd = [this, onError, onAnswer](Event& event) {
        const auto transfer = share(event.targetAs<HttpTransfer>());
        std::erase(_transfers, transfer);
        if (event.type() == Event::IO_ERROR) return onError({transfer->errorText(), transfer->status()});

        const auto answer = QLJson::tryParse(transfer->data());
        if (!answer || !answer->is_object() || !onAnswer(*answer)) onError({"Unexpected answer", transfer->status()});
    };

    HttpTransfer& transfer = *_transfers.emplace_back(make<HttpTransfer>());
    transfer.addEventListener(Event::COMPLETE, this, onEnd);
    transfer.addEventListener(Event::IO_ERROR, this, onEnd);
    transfer.load(request);
}

} // namespace zd
