#pragma once

#include "common/tools/LogValues.h"
#include "common/tools/QLError.h"

namespace zd {

/// A logged error on its way to the error-tracking service. Secrets in it are not masked yet.
struct ErrorReport {
    QLError error;
    LogValues extraParams;
};

} // namespace zd
