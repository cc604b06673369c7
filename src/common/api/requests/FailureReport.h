#pragma once

#include "common/tools/LogValues.h"

namespace zd {

class QLRequest;

/// What an error report says of a failed request: `url`, for a GET `fullURL`, `status`, `response` and `request`.
/// It holds none of the request's tokens or passwords, even where the server's answer quotes them.
LogValues failureReport(const QLRequest& request);

} // namespace zd
