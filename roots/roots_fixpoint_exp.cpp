// The root of x = φ(x) = 10/(50 − e^x) in [0.2, 0.5].
//
// Method: simple iteration x1 = φ(x0), from the midpoint for seven tolerances, then from a row of
//         start points with a tolerance far below the spacing of doubles.
// Stop:   when |x1 − x0| < (1 − q)·Eps/q, where q is the smaller e^x·|φ′| at the two ends.

#include "platform/platform.h"

namespace {

constexpr Double e = 2.718281828459045;

// φ.
Double fx(Double x) { return 10 / (50 - math::pow(e, x)); }

// −e^x·φ′, which on this interval is somewhat larger in magnitude than φ′.
Double contraction(Double x) {
    return 10 * math::pow(e, x) / math::pow(50 - math::pow(e, x), 2) * -math::pow(e, x);
}

// Iterates from x1, leaves the last iterate there and returns the number of steps.
int iterate(Double& x1, Double q, Double Eps) {
    Double x0;
    int k = 0;
    do {
        x0 = x1;
        x1 = fx(x0);
        ++k;
    } while (math::fabs(x1 - x0) >= (1 - q) * Eps / q);
    return k;
}

} // namespace

int main() {
    const Double a = 0.2, b = 0.5;
    const Double q1 = contraction(a), q2 = contraction(b);
    const Double q = math::fabs(q1) < math::fabs(q2) ? math::fabs(q1) : math::fabs(q2);

    io::clrscr();
    io::printf("%0.15f\n", e);

    io::printf("\n\n&--------------------------------&\n");
    io::printf("     eps   | k |        X    \n");
    io::printf("&--------------------------------&\n");
    Double Eps = 0.1;
    for (int i = 0; i <= 6; ++i) {
        Double x1 = (a + b) / 2.0;
        const int k = iterate(x1, q, Eps);
        io::printf(" %0.7f  %d    %0.10e\n", Eps, k, x1);
        Eps /= 10.0;
    }

    io::printf("\n\n*-----------------*\n");
    io::printf("   X0        k    \n");
    io::printf("*-----------------*\n");
    Eps = math::pow(10, -25);
    // The points are accumulated, so the last lies just below b and still gets its row.
    for (Double x2 = a; x2 <= b; x2 += 0.05) {
        Double x1 = x2;
        io::printf("  %0.2f       %d\n", x2, iterate(x1, q, Eps));
    }

    io::getch();
    return 0;
}
