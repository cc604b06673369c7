#pragma once

#include "common/tools/LogValues.h"

namespace zd {

class QLRequest;

/// What an error report says of a failed request: `url`, for a GET `fullURL`, `status`, `response` and `request`.
/// Of the answer it holds no more than the first two kilobytes, and none of the request's tokens or passwords, even
/// where the server quotes them.
LogValues failureReport(const QLRequest& request);

} // namespace zd
