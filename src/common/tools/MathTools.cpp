/*
 * Does the arithmetic behind the random, snapping and cutting helpers.
 */
#include "common/tools/MathTools.h"

#include "platform/core/Numbers.h"
#include "platform/time/Random.h"

namespace zd {

// For 1 to 6, a draw of 0.5 gives floor(3.0) + 1 = 4. The 1.0 keeps the span out of int
// arithmetic.
int MathTools::randomNumber(int low, int high) {
    return toInt(std::floor(Random::getInstance().next() * (1.0 + high - low)) + low);
}

// With step 5, 12.5 gives 15 and -12.5 gives -10.
double MathTools::roundToNearest(double step, double value) {
    return std::floor(value / step + 0.5) * step;
}

bool MathTools::inRange(double value, double min, double max, bool inclusive) {
    return inclusive ? min <= value && value <= max : min < value && value < max;
}

double MathTools::cut(double value, double factor) {
    return toInt(value * factor) / factor;
}

} // namespace zd
