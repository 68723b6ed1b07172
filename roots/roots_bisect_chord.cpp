// The roots of cos²x + 3x⁴ + 4x³ = 0 in [−1.5, −1.2] and [−1, −0.65].
//
// Method: bisection; then chords with the fixed end c, x ← x − f(x)·(x − c)/(f(x) − f(c)).
// Stop:   when |f(x)/m| ≤ eps, with a divisor m given for each root.

#include "platform/platform.h"

namespace {

Extended f(Double x) { return math::cos(x) * math::cos(x) + (3 * x * x * x * x + 4 * x * x * x); }

Double chord_step(Double x1, Double cc) { return x1 - f(x1) * (x1 - cc) / (f(x1) - f(cc)); }

void print_heading(const char* method, int number) {
    io::cout << "\t\t" << method << number << "\n\n";
    io::cout << "Eps\t\troot\n\n";
}

void print_row(Double eps, Double root) {
    io::cout << eps << "\t\t";
    io::cout.precision(10);
    io::cout << root << "\t" << f(root) << '\n';
}

} // namespace

int main() {
    const Double ab[2][2] = {{-1.5, -1.2}, {-1.0, -0.65}};
    const Double c[2] = {-1.5, -0.65}; // where the chords are fixed
    const Double x0[2] = {-1.2, -1.0}; // and where they start
    const Double m[2] = {3.4183, 0.03141};
    const Double eps0 = 0.1;

    for (int i = 0; i < 2; ++i) {
        print_heading("Bisect_Function", i + 1);
        Double eps = eps0;
        for (int j = 1; j <= 6; ++j) {
            Double a = ab[i][0], b = ab[i][1], x;
            do {
                x = (a + b) / 2;
                if (f(x) * f(a) < 0)
                    b = x;
                else
                    a = x;
            } while (math::fabs(f(x) / m[i]) > eps);

            // This midpoint is one halving beyond the one that passed the test, and may be worse.
            print_row(eps, (a + b) / 2);
            eps /= 10;
        }

        print_heading("Hord_Function", i + 1);
        eps = eps0;
        for (int j = 1; j <= 6; ++j) {
            Double x = chord_step(x0[i], c[i]);
            do {
                x = chord_step(x, c[i]);
            } while (math::fabs(f(x) / m[i]) > eps);

            print_row(eps, x);
            eps /= 10;
        }
    }
    return 0;
}
