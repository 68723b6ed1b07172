// x³ − 3x² − cos x interpolated on 21 equally spaced nodes from 1 down to 0, in single precision.
//
// Method: Newton's form, L(x) = Σ f[x_0, …, x_i]·(x − x_0)…(x − x_{i−1}), from a table of divided
//         differences.
//
// The high differences are rounding noise: that of order 20 comes out near −3e5 and should be
// below 1e-18. In the middle of the interval the products are small enough to hide it; at 0.96
// the error is some hundred times greater.

#include "platform/platform.h"

namespace {

constexpr int N = 20;     // the degree
constexpr Float h = 0.05; // as a float a little more than 0.05, so the last node is just below 0
constexpr Float X[5] = {0.47, 0.51, 0.62, 0.70, 0.96};

// Row j holds x_j, f(x_j) and the divided differences whose last node is x_j.
Float table[N + 1][N + 2];

Extended My_func(Float x) { return x * x * x - 3 * x * x - math::cos(x); }

void TablePR() {
    for (int i = 0; i <= N; ++i) {
        table[i][0] = 1 - i * h;
        table[i][1] = My_func(table[i][0]);
    }
    for (int i = 2; i <= N + 1; ++i)
        for (int j = i - 1; j <= N; ++j)
            table[j][i] =
                (table[j][i - 1] - table[j - 1][i - 1]) / (table[j][0] - table[j - i + 1][0]);
}

Float Ln(Float x) {
    Float L = table[0][1], R = 1;
    for (int i = 1; i <= N; ++i) {
        R *= x - table[i - 1][0];
        L += table[i][i + 1] * R;
    }
    return L;
}

} // namespace

int main() {
    io::clrscr();
    TablePR();

    io::cout << "Laba_4\n";
    io::cout << "----------------------------------------------\n";
    io::cout << "Stepen' iteracionogo mnogo4lena n = " << N << "\n";
    io::cout << "II uravnenie Newtona\n";
    io::cout << "----------------------------------------------\n";
    io::cout << "X            Ln(X)    Absolutnaya raznica\n";
    for (const Float x : X)
        io::printf("%1.2f     %1.8f  %1.8f\n", x, Ln(x), math::fabs(Ln(x) - My_func(x)));

    io::getch();
    return 0;
}
