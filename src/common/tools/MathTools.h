#pragma once

namespace zd {

/// Random whole numbers, snapping and ranges.
struct MathTools {
    /// From `low` to `high`, both included.
    static int randomNumber(int low = 0, int high = 1);
    /// True one time in `chance` + 1.
    static bool wasRandomNumChosen(int chance) { return randomNumber(0, chance) == chance; }

    /// The nearest multiple of `step`, halves going up.
    static double roundToNearest(double step, double value);
    static bool inRange(double value, double min, double max, bool inclusive = true);

    /// These cut toward zero rather than round: 1.337 gives 1.33.
    static double roundToOneDecimal(double value) { return cut(value, 10); }
    static double roundToTwoDecimals(double value) { return cut(value, 100); }
    static double roundToThreeDecimals(double value) { return cut(value, 1000); }

private:
    static double cut(double value, double factor);
};

} // namespace zd
