#include "platform/display/Easing.h"

#include "platform/core/Numbers.h"

namespace zd::easing {

double linear(double t) {
    return t;
}

double sineOut(double t) {
    return std::sin(t * PI / 2);
}

double strongIn(double t) {
    return std::pow(t, 5);
}

double backIn(double t) {
    constexpr double PULL_BACK = 1.70158; // Draws back by a tenth of the way.
    return t * t * ((PULL_BACK + 1) * t - PULL_BACK);
}

double bounceOut(double t) {
    // A fall of one unit of time and three bounces, each lasting half as long as the one before.
    double time = t * 2.75;
    if (time < 1) return time * time;
    time -= 1;
    double length = 1;
    for (; time > length && length > 0.25; length /= 2) time -= length;
    return 1 - time * (length - time);
}

double elasticOut(double t) {
    constexpr double PERIOD = 0.3;
    return 1 - std::pow(2, -10 * t) * std::cos(t * 2 * PI / PERIOD);
}

} // namespace zd::easing
