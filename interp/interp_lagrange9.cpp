// cos²x + sin x − x/2 interpolated on nine equally spaced nodes from 2.23 to 5.43.
//
// Method: Lagrange's form, L(a) = Σ y_j·Π (a − x_k)/(x_j − x_k) over k ≠ j. The first point is a
//         node, where the error vanishes; the last lies beyond the nodes, where it is greatest.

#include "platform/platform.h"

namespace {

constexpr int n = 9;
constexpr Double massA[5] = {2.23, 2.78, 3.59, 4.11, 5.58};

Double massX[n]; // the nodes
Double massY[n]; // f at the nodes

Extended f(Double x) { return math::cos(x) * math::cos(x) + math::sin(x) - x / 2.0; }

// Prints a row for each of the five points a.
void lagranj(const Double* a, const Double* y, const Double* x) {
    for (int i = 0; i < 5; ++i) {
        Double L = 0;
        for (int j = 0; j < n; ++j) {
            Double P = y[j];
            for (int k = 0; k < n; ++k)
                if (k != j)
                    P *= (a[i] - x[k]) / (x[j] - x[k]);
            L += P;
        }
        io::printf("\n%2.2f    %f     %f      %2.10f", a[i], L, f(a[i]), math::fabs(f(a[i]) - L));
    }
}

} // namespace

int main() {
    massX[0] = 2.23;
    for (int i = 1; i < n; ++i)
        massX[i] = massX[i - 1] + 0.4;
    for (int i = 0; i < n; ++i)
        massY[i] = f(massX[i]);

    io::clrscr();
    io::printf("\nf(x) = sin(x) + cos^2(x) - x/2");
    io::printf("\n\n    X    Lagranj         F(x)       Absolut.pogr");
    lagranj(massA, massY, massX);

    io::getch();
    return 0;
}
