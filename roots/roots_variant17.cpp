// The root of 0.1x² − sin(x − 3.14) − 1 = 0 in [−3.3, −2.6].
//
// Method: bisection; then chords with the fixed end c, x ← x − f(x)/(f(x) − f(c))·(x − c).
// Stop:   when |f(x)/m| ≤ Eps, where m is below |f′| on the whole interval. The chords then take
//         one step more.

#include "platform/platform.h"

namespace {

// f and f″.
Extended Func(Double x) { return 0.1 * x * x - math::sin(x - 3.14) - 1; }
Extended def2Func(Double x) { return math::sin(x - 3.14) + 0.2; }

Double chord_step(Double xD, Double c) { return xD - Func(xD) / (Func(xD) - Func(c)) * (xD - c); }

} // namespace

int main() {
    const Double a = -3.3, b = -2.6;
    const Double m = 1.1;

    io::clrscr();
    io::printf("Lab 2. Variant 17:\nfunc: 0.1*x*x-sin(x-3.14)-1=0; Methods: B, X\n\n");

    // Five divisions leave Eps just above 1e-7, which gets its block and prints as zeros.
    for (Double Eps = 0.01; Eps >= 1e-07; Eps /= 10.0) {
        Double left = a, right = b, xB;
        do {
            xB = (right + left) / 2.0;
            if (Func(left) * Func(xB) < 0)
                right = xB;
            else
                left = xB;
        } while (math::fabs(Func(xB) / m) > Eps);

        // The end where f and f″ agree in sign stays fixed.
        const bool fix_a = Func(a) * def2Func(a) > 0;
        const Double c = fix_a ? a : b;
        Double xD = fix_a ? b : a;
        do {
            xD = chord_step(xD, c);
        } while (math::fabs(Func(xD) / m) > Eps);
        xD = chord_step(xD, c);

        io::printf("Eps= %-14.6f", Eps);
        io::printf("\n Metod Bisekcii: x= %-14.10f", xB);
        io::printf("\n Metod Dotychnyh: x= %-14.10f", xD); // the label says tangents
        io::printf("\n\n");
    }

    io::getchar();
    return 0;
}
