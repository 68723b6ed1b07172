// x⁴ − 5x² + sin x − 6 interpolated on six nodes of [0, 2], with a bound on the error.
//
// Method: Lagrange's form, L(t) = Σ f(x_j)·Π (t − x_k)/(x_j − x_k) over k ≠ j. On n nodes the
//         error is at most M·|Π (t − x_k)|/n!, where M bounds the n-th derivative.

#include "platform/platform.h"

namespace {

Extended func(Double x) { return math::pow(x, 4.0) - 5.0 * math::pow(x, 2.0) + math::sin(x) - 6.0; }

Double Lagrange(Double t, const Double* x, int n) {
    Double Ret = 0;
    for (int j = 0; j < n; ++j) {
        Double s1 = 1, s2 = 1;
        for (int k = 0; k < n; ++k) {
            if (k != j) {
                s1 *= t - x[k];
                s2 *= x[j] - x[k];
            }
        }
        Ret += func(x[j]) * s1 / s2;
    }
    return Ret;
}

// The bound without its factor M.
Extended koef(Double t, const Double* x, int n) {
    Double Ret = 1, fact = 1;
    for (int k = 0; k < n; ++k) {
        Ret *= t - x[k];
        fact *= k + 1;
    }
    return math::fabs(Ret) / fact;
}

} // namespace

int main() {
    const Double x[6] = {0.0, 0.4, 0.8, 1.3, 1.8, 2.0};
    const Double xr[5] = {0.12, 0.53, 0.98, 1.26, 1.83};
    const Double M = 1; // the sixth derivative is −sin x

    io::clrscr();
    io::printf("\n  xr           Ln(x)       delta\n");
    for (const Double t : xr)
        io::printf("  %-10.2f%-10.6f   %-10.6f\n", t, Lagrange(t, x, 6), koef(t, x, 6) * M);

    io::getchar();
    return 0;
}
