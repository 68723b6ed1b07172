// The math library: arguments are rounded to double, results come back unrounded.
#pragma once

#include "platform/real.h"

namespace math {

Extended sin(Double x);
Extended cos(Double x);
Extended exp(Double x);
Extended log(Double x);
Extended log10(Double x);
Extended sqrt(Double x);
Extended fabs(Double x);

// By repeated squaring when y is an integer below 4096 in magnitude.
Extended pow(Double x, Double y);

// Returns the fraction of x and stores its integer part; both have the sign of x.
Extended modf(Double x, Double* integer);

} // namespace math
