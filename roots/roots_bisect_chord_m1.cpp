// The root of x³ − 3x² − cos x = 0 in [2.5, 3].
//
// Method: bisection; then chords with the fixed end c, x ← x − F(x)/(F(x) − F(c))·(x − c).
//         Each row carries on from the row before.
// Stop:   when |F(x)|/m1 ≤ eps, where m1 is the least |F′| at the points at hand. The chords test
//         the approximation before the newest, and print the newest.

#include "platform/platform.h"

namespace {

Extended F(Double x) { return x * x * x - 3 * x * x - math::cos(x); }
Extended dF(Double x) { return math::sin(x) + (3 * x * x - 6 * x); }
Extended d2F(Double x) { return math::cos(x) + (6 * x - 6); }

Double smaller(Double q1, Double q2) { return q1 > q2 ? q2 : q1; }

Double chord_step(Double xn0, Double c) { return xn0 - F(xn0) / (F(xn0) - F(c)) * (xn0 - c); }

// Bisection.
void Table_1(Double a, Double b) {
    io::cout << "                     TABLICA #1\n";
    io::cout << "   EPS       M1        X\n";

    Double an = a, bn = b;
    Double eps = 0.1;
    for (int i = 1; i <= 6; ++i) {
        eps /= 10;
        Double xn, m1;
        do {
            xn = (bn + an) / 2;
            if (F(xn) * F(an) < 0)
                bn = xn;
            else
                an = xn;
            const Double q1 = math::fabs(dF(an)), q2 = math::fabs(dF(bn));
            m1 = smaller(q1, q2);
        } while (math::fabs(F(xn) / m1) > eps);

        // This midpoint is one halving beyond the one that passed the test, and may be worse.
        xn = (an + bn) / 2;
        io::printf("%0.7f %2.7f %2.7f\n", eps, m1, xn);
    }
}

// Chords.
void Table_2(Double a, Double b) {
    io::cout << " \n                    TABLICA #2\n";
    io::cout << "   EPS       M1        X\n";

    // The end where F and F″ agree in sign stays fixed.
    const bool fix_a = F(a) * d2F(a) > 0;
    const Double c = fix_a ? a : b;
    Double xn0 = fix_a ? b : a;

    const Double q1 = math::fabs(dF(a)), q2 = math::fabs(dF(b));
    Double eps = 0.1;
    for (int i = 1; i <= 6; ++i) {
        eps /= 10;
        Double xn1 = chord_step(xn0, c), m1;
        do {
            xn0 = xn1;
            xn1 = chord_step(xn0, c);
            const Double q3 = math::fabs(dF(xn0));
            m1 = smaller(smaller(q1, q2), q3);
        } while (math::fabs(F(xn0) / m1) > eps);

        io::printf("%0.7f %2.7f %2.7f\n", eps, m1, xn1);
    }
}

} // namespace

int main() {
    const Double a1 = 2.5, b1 = 3.0;

    Table_1(a1, b1);
    Table_2(a1, b1);
    io::cin.get();
    return 0;
}
