#pragma once

#include "common/api/requests/QLRequest.h"

namespace zd {

class QLLoader;

/// A loader's report that one of its requests has finished. The request is disposed of once the handlers have run.
class QLRequestEvent : public Event {
public:
    static constexpr std::string_view STATUS_SUCCESS = "QLApiEvent.STATUS_SUCCESS";
    static constexpr std::string_view STATUS_REDIRECTION = "QLApiEvent.STATUS_REDIRECTION";
    static constexpr std::string_view STATUS_CLIENT_ERROR = "QLApiEvent.STATUS_CLIENT_ERROR";
    static constexpr std::string_view STATUS_SERVER_ERROR = "QLApiEvent.STATUS_SERVER_ERROR";
    static constexpr std::string_view RESPONSE_RECEIVED = "QLApiEvent.RESPONSE_RECEIVED";

    static constexpr int STATUS_CODE_OK = 200;
    static constexpr int STATUS_CODE_CREATED = 201;
    static constexpr int STATUS_CODE_ACCEPTED = 202;
    static constexpr int STATUS_CODE_BAD_REQUEST = 400;
    static constexpr int STATUS_CODE_UNAUTHORIZED = 401;
    static constexpr int STATUS_CODE_NOT_FOUND = 404;
    static constexpr int STATUS_CODE_UNPROCESSESABLE = 422;
    static constexpr int STATUS_CODE_SERVER_ERROR = 500;

    QLRequestEvent(std::string_view type, std::shared_ptr<QLRequest> request, QLLoader* loader)
        : Event(type), _qlRequest(std::move(request)), _qlLoader(loader), _statusCode(_qlRequest->statusCode()) {}

    /// Asking for a class that the request is not of is a programming error, and throws.
    template <class R = QLRequest>
    R& qlRequest() const {
        return dynamic_cast<R&>(*_qlRequest);
    }
    QLLoader* qlLoader() const { return _qlLoader; }
    const std::optional<std::string>& response() const { return _qlRequest->response(); }
    int statusCode() const { return _statusCode; }

    std::string toString() const override {
        return "[QLRequestEvent type=" + type() + " statusCode=" + std::to_string(_statusCode) + "]";
    }

private:
    std::shared_ptr<QLRequest> _qlRequest;
    QLLoader* _qlLoader;
    int _statusCode;
};

} // namespace zd
