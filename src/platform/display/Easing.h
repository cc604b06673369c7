#pragma once

namespace zd {

/// Takes the share of a tween's time that has passed to the share of its way that is covered.
using Easing = double (*)(double);

namespace easing {

double linear(double t);
double sineOut(double t);
double strongIn(double t);
double backIn(double t);
double bounceOut(double t);
double elasticOut(double t);

} // namespace easing
} // namespace zd
