#pragma once

#include "platform/core/Singleton.h"

#include <optional>

namespace zd {

/// The one scale at which every layout and all art are drawn.
class QLStaticVars : Singleton<QLStaticVars> {
public:
    static constexpr double SCALE_AMOUNT_DEFAULT = 1;

    /// The default until it is set to a number other than 0.
    static double scaleAmount() { return getInstance()._scaleAmount.value_or(SCALE_AMOUNT_DEFAULT); }
    /// Warns when it overwrites a scale.
    static void setScaleAmount(double scaleAmount);
    /// Back to the default, so that the scale can be set afresh without a warning.
    static void clearScaleAmount() { getInstance()._scaleAmount.reset(); }

    static bool autoShowExerciseInstructions() { return getInstance()._autoShowExerciseInstructions; }
    static void setAutoShowExerciseInstructions(bool show) { getInstance()._autoShowExerciseInstructions = show; }

private:
    friend Singleton;
    QLStaticVars() = default;

    std::optional<double> _scaleAmount;
    bool _autoShowExerciseInstructions = true;
};

} // namespace zd
