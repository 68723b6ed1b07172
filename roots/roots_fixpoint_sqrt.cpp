// The root of x = φ(x) = √(1 − sin x) in [0.3, 0.8].
//
// Method: simple iteration x1 = φ(x0), from the midpoint for seven tolerances, then from a row of
//         start points with a tolerance far below the spacing of doubles.
// Stop:   when |x1 − x0| < (1 − q)·eps/q, where q is the smaller |φ′| at the two ends, or when
//         x1 equals the iterate of two steps before.
//
// Only the largest |φ′| on the interval would guarantee an error below eps. With these data the
// smaller one meets it too.

#include "platform/platform.h"

namespace {

// φ itself, whatever the name says.
Double derivative(Double x) { return math::pow(1 - math::sin(x), 0.5); }

// φ′.
Double contraction(Double x) { return 1 / (2 * math::sqrt(1 - math::sin(x))) * -math::cos(x); }

// Iterates from x1, leaves the last iterate there and returns the number of steps. As φ′ < 0
// the iterates fall on alternate sides of the root, and rounding can keep them going back and
// forth between two nearby doubles for ever.
int iterate(Double& x1, Double q, Double eps) {
    Double x0 = x1, earlier;
    int k = 0;
    do {
        earlier = x0;
        x0 = x1;
        x1 = derivative(x0);
        ++k;
    } while (math::fabs(x1 - x0) >= (1 - q) * eps / q && x1 != earlier);
    return k;
}

} // namespace

int main() {
    const Double a = 0.3, b = 0.8;
    const Double q1 = contraction(a), q2 = contraction(b);
    const Double q = math::fabs(q1) < math::fabs(q2) ? math::fabs(q1) : math::fabs(q2);

    io::printf("\n     eps   | k |        X    \n\n");
    Double eps = 0.1;
    for (int i = 0; i <= 6; ++i) {
        Double x1 = (a + b) / 2.0;
        const int k = iterate(x1, q, eps);
        io::printf(" %0.7f  %d    %0.10e\n", eps, k, x1);
        eps /= 10.0;
    }

    io::printf("\n   X0        k    \n\n");
    eps = math::pow(10, -30);
    for (Double x2 = a; x2 <= b; x2 += 0.03) {
        Double x1 = x2;
        io::printf("  %0.2f       %d\n", x2, iterate(x1, q, eps));
    }

    io::getch();
    return 0;
}
