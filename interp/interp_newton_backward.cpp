// x²·ln(x + 3) − 0.1 interpolated on five equally spaced nodes from 3 down to 1.
//
// Method: Newton's second formula, L(x) = Σ ∇^i y_0·t(t + 1)…(t + i − 1)/i! with t = (x − x_0)/h
//         and x_0 the right end, from a table of backward differences.

#include "platform/platform.h"

namespace {

constexpr int N = 4; // the degree
constexpr Double a = 1, b = 3;
constexpr Double h = (b - a) / N;
constexpr Double X[5] = {2.21, 2.35, 2.56, 2.78, 2.94};

// Row j holds x_j, f(x_j) and the differences that reach back to x_j; table[j][j + 1] is ∇^j y_0.
Double table[N + 1][N + 2];

Extended f(Double x) { return math::log(x + 3.0) * (x * x) - 0.1; }

Double Newt(Double x) {
    const Double t = (x - table[0][0]) / h;
    Double L = table[0][1], R = 1;
    Double fuct = 1; // i!
    for (int i = 1; i <= N; ++i) {
        fuct *= i;
        R *= i + t - 1;
        L += table[i][i + 1] * R / fuct;
    }
    return L;
}

} // namespace

int main() {
    io::printf("Lab 4. Variant 10:\n"
               "a=1; b=3; e=0.1; 2.21; 2.35; 2.56; 2.78; 2.94\n"
               "func:x*x*log(x+3)-0.1; Newton-2\n\n");
    io::printf(" X\t  Ln(x)\t\t  Abs.Dif.\n");

    for (int i = N; i >= 0; --i) {
        table[i][0] = b - i * h;
        table[i][1] = f(table[i][0]);
    }
    for (int i = 2; i <= N + 1; ++i)
        for (int j = N; j >= i - 1; --j)
            table[j][i] = table[j - 1][i - 1] - table[j][i - 1];

    for (const Double x : X)
        io::printf("%1.2f\t  %1.8f\t  %1.8f\n", x, Newt(x), math::fabs(Newt(x) - f(x)));

    io::getchar();
    return 0;
}
