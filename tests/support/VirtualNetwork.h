#pragma once

#include "platform/net/HttpClient.h"
#include "platform/time/Timer.h"

namespace zd {

/// A network on the virtual clock. A function answers each request after a delay, so the order of events never depends
/// on the machine.
class VirtualNetwork : public HttpBackend {
public:
    using Answerer = std::function<HttpAnswer(const HttpRequest& wire)>;
    using Delay = std::function<Milliseconds()>;

    VirtualNetwork(Answerer answer, Delay delay) : _answer(std::move(answer)), _delay(std::move(delay)) {}

    /// Makes one and has the HttpClient use it.
    static void install(Answerer answer, Delay delay) {
        HttpClient::getInstance().backend = std::make_shared<VirtualNetwork>(std::move(answer), std::move(delay));
    }

    std::unique_ptr<Exchange> send(const HttpRequest& wire, std::function<void(HttpAnswer)> done) override {
        auto exchange = std::make_unique<TimedExchange>();
        exchange->timer.startOnce(_delay(), [answer = _answer, wire, done = std::move(done)] { done(answer(wire)); });
        return exchange;
    }

private:
    struct TimedExchange : Exchange {
        Timer timer;
    };

    Answerer _answer;
    Delay _delay;
};

} // namespace zd
