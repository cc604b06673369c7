/*
 * Sets the shared drawing scale, with a warning if one is already held.
 */
#include "common/model/QLStaticVars.h"

#include "common/tools/QLLogger.h"

#include <fmt/core.h>

#include <cmath>

namespace zd {

void QLStaticVars::setScaleAmount(double scaleAmount) {
    std::optional<double>& stored = getInstance()._scaleAmount;
    if (stored)
        QLLogger::warning(fmt::format(
            "Static variable scaleAmount has already been set, current value of {} overwriting with new value {}",
            *stored, scaleAmount));
    stored = scaleAmount;
    // 0 and NaN count as unset, so `scaleAmount()` falls back to 1.
    if (scaleAmount == 0 || std::isnan(scaleAmount)) stored.reset();
}

} // namespace zd
