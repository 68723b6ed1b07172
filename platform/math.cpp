/*
 * Hands each function to its long double counterpart in the C library, except that pow settles
 * some exponents itself.
 */
#include "platform/math.h"

#include <cmath>

namespace math {

Extended sin(Double x) { return sinl(x); }
Extended cos(Double x) { return cosl(x); }
Extended exp(Double x) { return expl(x); }
Extended log(Double x) { return logl(x); }
Extended log10(Double x) { return log10l(x); }
Extended sqrt(Double x) { return sqrtl(x); }
Extended fabs(Double x) { return fabsl(x); }

Extended pow(Double x, Double y) {
    // powl would take most of the running time of a program that iterates such a root.
    if (x > 0 && y == 0.5)
        return sqrtl(x);
    if (x > 0 && y == 0.25)
        return sqrtl(sqrtl(x));
    // A NaN fails the first test and an infinity the second, so both go to powl and the cast to
    // int below stays in range.
    if (y != truncl(y) || fabs(y) >= 4096)
        return powl(x, y);

    Extended power = 1;
    Extended square = x;
    // Walks the binary digits of |y|: for y = 5, power takes in x, then x^4.
    for (int n = static_cast<int>(fabs(y)); n > 0; n /= 2) {
        if (n % 2 == 1)
            power *= square;
        square *= square;
    }
    return y < 0 ? 1 / power : power;
}

Extended modf(Double x, Double* integer) {
    Extended whole = 0;
    const Extended fraction = modfl(x, &whole);
    *integer = whole;
    return fraction;
}

} // namespace math
