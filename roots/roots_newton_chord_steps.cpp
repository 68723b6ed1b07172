// Steps toward the roots of sin 2x + cos²x − x/2 = 0 from three pairs of start points.
//
// Method: side by side, x1 ← x1 − f(x1)/fp(x1) with a slope fp, and chords whose fixed end c is
//         the start of x1, x2 ← x2 − f(x2)/(f(x2) − f(c))·(x2 − c).
// Stop:   after fifteen steps. A step gets a row when |f(x1) − f(x2)|/2 < eps, and eps then falls
//         tenfold. A row is thus a step and not always a root; the third pair has none near it.

#include "platform/platform.h"

namespace {

constexpr Double a[3] = {-0.54, 0.66, 3.15}; // where x1 starts
constexpr Double b[3] = {-0.44, 0.56, 3.05}; // where x2 starts

Double f(Double x) { return math::cos(x) * math::cos(x) + math::sin(2.0 * x) - x / 2.0; }

// Not f′, which is 2 cos 2x − sin 2x − 1/2; where the steps converge, they do so only linearly.
Double fp(Double x) { return 2.0 * math::cos(2.0 * x) - 2.0 * math::sin(x); }

// A chord step and a tangent step.
Double fi1(Double x, Double c) { return x - f(x) / (f(x) - f(c)) * (x - c); }
Double fi2(Double x) { return x - f(x) / fp(x); }

} // namespace

int main() {
    io::printf("\n\n");
    for (int j = 0; j <= 2; ++j) {
        // A row begins with its newline, so a heading continues the line of the row before it.
        io::printf(" N  EPS   X1-KASATELNIE        X2-HORDI       |x1-x2|/2 ");

        Double x1 = a[j], x2 = b[j];
        const Double c = x1;
        Double eps = 0.1;
        for (int i = 1; i <= 15; ++i) {
            x1 = fi2(x1);
            x2 = fi1(x2, c);

            // Six divisions leave eps just above 1e-7, which still gets its row.
            const Extended gap = math::fabs(f(x1) - f(x2)) / 2.0;
            while (gap < eps && eps >= 1e-07) {
                io::printf("\n%2d %5.0e %8.6e  %8.6e  %8.6e", i, eps, x1, x2, gap);
                eps /= 10.0;
            }
        }
    }
    return 0;
}
