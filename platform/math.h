// The math library: arguments are rounded to double, results come back unrounded.
#pragma once

#include "platform/real.h"

namespace math {

// gnu::const lets the compiler evaluate cos(x) * cos(x) with one call.
[[gnu::const]] Extended sin(Double x);
[[gnu::const]] Extended cos(Double x);
[[gnu::const]] Extended exp(Double x);
[[gnu::const]] Extended log(Double x);
[[gnu::const]] Extended log10(Double x);
[[gnu::const]] Extended sqrt(Double x);
[[gnu::const]] Extended fabs(Double x);

// By repeated squaring when y is an integer below 4096 in magnitude, by square roots when it is
// 1/2 or 1/4.
[[gnu::const]] Extended pow(Double x, Double y);

// Returns the fraction of x and stores its integer part; both have the sign of x.
Extended modf(Double x, Double* integer);

} // namespace math
