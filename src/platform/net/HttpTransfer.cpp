/*
 * Runs a request through the client's backend against a timer, and whichever ends first calls
 * `finish`. That closes the other, stores the answer and raises the events.
 */
#include "platform/net/HttpTransfer.h"

namespace zd {

void HttpTransfer::load(const HttpRequest& request) {
    close();
    _answer = {};
    const HttpClient& client = HttpClient::getInstance();
    // Without a backend the timer runs for no time, so the failure still comes through `finish`.
    _timeOut.startOnce(client.backend ? TIME_OUT : Seconds(0), [this] { finish({.failure = "No answer in time"}); });
    if (!client.backend) return;

    HttpRequest wire = request.forTheWire();
    wire.headers.emplace_back("User-Agent", client.userAgent);
    _exchange = client.backend->send(wire, [this](HttpAnswer answer) { finish(std::move(answer)); });
}

void HttpTransfer::close() {
    ++_generation;
    _exchange.reset();
    _timeOut.stop();
}

std::string HttpTransfer::errorText() const {
    return status() == 0 ? _answer.failure : "HTTP status " + std::to_string(status());
}

void HttpTransfer::finish(HttpAnswer answer) {
    close();
    _answer = std::move(answer);
    const bool succeeded = status() / 100 == 2 && accept(data());

    // A listener of the first event may destroy this transfer or start another load. Either one
    // cancels the second event, which would belong to the old answer.
    const Weak<HttpTransfer> self = this;
    const unsigned generation = _generation;
    dispatchEvent(Event(HTTP_STATUS));
    if (self && generation == _generation) dispatchEvent(Event(succeeded ? Event::COMPLETE : Event::IO_ERROR));
}

} // namespace zd
