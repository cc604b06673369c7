#pragma once

#include <stdexcept>
#include <string>

namespace zd::server {

/// The HTTP statuses that the server answers with.
enum Status {
    OK = 200,
    CREATED = 201,
    PARTIAL_CONTENT = 206,
    NOT_MODIFIED = 304,
    BAD_REQUEST = 400,
    UNAUTHORIZED = 401,
    FORBIDDEN = 403,
    NOT_FOUND = 404,
    CONFLICT = 409,
    LENGTH_REQUIRED = 411,
    CONTENT_TOO_LARGE = 413,
    URI_TOO_LONG = 414,
    UNSUPPORTED_MEDIA_TYPE = 415,
    RANGE_NOT_SATISFIABLE = 416,
    MISDIRECTED = 421,
    UNPROCESSABLE = 422,
    HEADERS_TOO_LARGE = 431,
    SERVER_ERROR = 500,
};

/// Says why the caller's wish cannot be met. Its text is shown to the caller, so it holds no secret.
struct Refusal : std::runtime_error {
    Refusal(Status status, const std::string& reason) : std::runtime_error(reason), status(status) {}

    Status status;
};

} // namespace zd::server
