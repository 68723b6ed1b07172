// The roots of x²·lg(x + 3) − 0.1 = 0 in [−2.2, −1.7], [−0.7, −0.2] and [0.2, 0.7].
//
// Method: chords with the fixed end c, x ← x − f(x)·(x − c)/(f(x) − f(c)); then tangents,
//         x ← x − f(x)/f′(x). The end where f·f″ > 0 fixes the chords and starts the tangents.
// Stop:   when |f(x)|/m < eps, where m is the smaller |f′| at the two ends.

#include "platform/platform.h"

namespace {

constexpr Double ln10 = 2.302585092994046;

Extended valf(Double x) { return math::log10(x + 3) * (x * x) - 0.1; }

Extended deriv(Double x) { return math::log10(x + 3) * (2 * x) + x * x / ((x + 3) * ln10); }

Extended deriv2(Double x) {
    return 2 * math::log10(x + 3) + (2 * x * (x + 3) - x * x) / ((x + 3) * (x + 3) * ln10) +
           2 * x / ((x + 3) * ln10);
}

Double amin(Double value1, Double value2) {
    return math::fabs(value1) < math::fabs(value2) ? math::fabs(value1) : math::fabs(value2);
}

// Chords.
Double mhord(Double a, Double b, Double epsx, Double mx) {
    const bool fix_a = valf(a) * deriv2(a) > 0;
    const Double c = fix_a ? a : b;
    Double x = fix_a ? b : a;
    do {
        x = x - valf(x) * (x - c) / (valf(x) - valf(c));
    } while (math::fabs(valf(x)) / mx >= epsx);
    return x;
}

// Tangents.
Double mdot(Double a, Double b, Double epsx, Double mx) {
    Double x = valf(a) * deriv2(a) > 0 ? a : b;
    do {
        x = x - valf(x) / deriv(x);
    } while (math::fabs(valf(x)) / mx >= epsx);
    return x;
}

void print_table(Double method(Double a, Double b, Double epsx, Double mx)) {
    const Double a[3] = {-2.2, -0.7, 0.2};
    const Double b[3] = {-1.7, -0.2, 0.7};

    io::printf("/============================================================\\\n");
    io::printf("|     EPS    | [%1.2f,%1.2f] | [%1.2f,%1.2f] |  [%1.2f,%1.2f]  |\n", a[0], b[0],
               a[1], b[1], a[2], b[2]);
    io::printf("|============================================================|\n");

    Double eps = 0.1;
    for (int i = 1; i <= 6; ++i) {
        eps /= 10;
        Double x[3];
        for (int j = 0; j < 3; ++j)
            x[j] = method(a[j], b[j], eps, amin(deriv(a[j]), deriv(b[j])));
        io::printf("| %1.8f | %13e | %13e | %13e |\n", eps, x[0], x[1], x[2]);
    }

    io::printf("\\============================================================/\n\n");
}

} // namespace

int main() {
    io::clrscr();
    io::printf("Function: x*x*lg(x+3)\n\n");
    io::printf("-----------------------===METOD HORD===-----------------------\n");
    print_table(mhord);
    io::printf("---------------------===METOD DOTYCHNYH===--------------------\n");
    print_table(mdot);
    io::getch();
    return 0;
}
