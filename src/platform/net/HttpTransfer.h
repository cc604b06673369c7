#pragma once

#include "platform/net/HttpClient.h"
#include "platform/time/Timer.h"

namespace zd {

/// One request at a time to a server, in the background. It raises HTTP_STATUS and then Event::COMPLETE for a status
/// of 200 to 299, or else Event::IO_ERROR. Closing or destroying it ends the transfer without an event.
class HttpTransfer : public EventDispatcher {
public:
    static constexpr std::string_view HTTP_STATUS = "httpStatus";
    static constexpr Seconds TIME_OUT{30};

    /// Starts afresh, closing a transfer under way.
    void load(const HttpRequest& request);
    void close();
    bool isOpen() const { return _timeOut.running(); }

    /// 0 when no server was reached, the answer broke off, or the time ran out.
    int status() const { return _answer.status; }
    /// The answer's body, also that of an error status.
    const std::string& data() const { return _answer.body; }
    /// Hands the body over, so that a large one is not held twice.
    std::string takeData() { return std::exchange(_answer.body, {}); }
    /// Whether the server's answer was refused for its length, which is no lost connection.
    bool answerTooLong() const { return _answer.tooLong; }
    /// What went wrong, without the address or the answer.
    std::string errorText() const;

protected:
    /// Sees the body of a successful answer before the events do. False makes it an I/O error.
    virtual bool accept(const std::string& /*body*/) { return true; }

private:
    void finish(HttpAnswer answer);

    std::unique_ptr<HttpBackend::Exchange> _exchange;
    Timer _timeOut;
    HttpAnswer _answer;
    /// Counts the closings, by which a listener's own `load` or `close` is noticed.
    unsigned _generation = 0;
};

} // namespace zd
