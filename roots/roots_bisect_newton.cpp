// The roots of sin x + x⁴ + 2x³ + 1 = 0 in [−0.75, −0.5] and [−2, −1.5], one to a screen.
//
// Method: bisection; then tangents, x ← x − f(x)/f′(x), from the end where f·f″ > 0.
// Stop:   when |f(x)/m1| ≤ eps, where m1 is the smaller f′ at the two ends, taken with its sign.

#include "platform/platform.h"

namespace {

// f, f′ and f″.
Extended F1(Double x) { return math::sin(x) + (x * x * x * x + 2 * x * x * x) + 1; }
Extended F2(Double x) { return math::cos(x) + (4 * x * x * x + 6 * x * x); }
Extended F3(Double x) { return (12 * x * x + 12 * x) - math::sin(x); }

// Where f′ is negative this is not the least |f′|, and the test is no bound on the error.
Double smaller_slope(Double a, Double b) { return F2(a) > F2(b) ? F2(b) : F2(a); }

Double tangent_step(Double x) { return x - F1(x) / F2(x); }

void print_rule() {
    io::printf("----------------------------------------------------------------\n");
}

void print_row(Double eps, Double Xn, Double a, Double b, int it) {
    io::printf("%1.7f     %1.7f     %1.7f       %1.7f      %d \n", eps, Xn, a, b, it);
}

// Bisection.
void Bisek(Double a, Double b) {
    io::printf("      eps          Xn              a              b          it\n");
    print_rule();

    const Double m1 = smaller_slope(a, b);
    Double eps = 1.0;
    for (int i = 0; i <= 6; ++i) {
        eps /= 10.0;
        Double lft = a, rgt = b, Xn;
        int it = 0;
        do {
            Xn = (lft + rgt) / 2.0;
            if (F1(Xn) * F1(lft) < 0)
                rgt = Xn;
            else
                lft = Xn;
            ++it;
        } while (math::fabs(F1(Xn) / m1) > eps);

        print_row(eps, Xn, lft, rgt, it);
    }
}

// Tangents.
void Kas(Double a, Double b) {
    io::printf("\n      eps          Xn            a              b            it\n");
    print_rule();

    const Double m1 = smaller_slope(a, b);
    const Double gr = F1(a) * F3(a) > 0 ? a : b;
    Double eps = 1.0;
    for (int i = 0; i <= 6; ++i) {
        eps /= 10.0;
        Double Xn = tangent_step(gr); // not counted
        int it = 0;
        do {
            Xn = tangent_step(Xn);
            ++it;
        } while (math::fabs(F1(Xn) / m1) > eps);

        print_row(eps, Xn, a, b, it);
    }
}

} // namespace

int main() {
    const Double a = -0.75, b = -0.5;
    const Double c = -2.0, d = -1.5;

    io::clrscr();
    Bisek(a, b);
    Kas(a, b);
    io::getch();

    io::clrscr();
    Bisek(c, d);
    Kas(c, d);
    io::getch();
    return 0;
}
