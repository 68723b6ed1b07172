// x − 5 sin x interpolated on eight equally spaced nodes of [0, 4].
//
// Method: Newton's form, L(x) = Σ f[x_0, …, x_i]·(x − x_0)…(x − x_{i−1}), from a table of divided
//         differences.

#include "platform/platform.h"

namespace {

constexpr Double a = 0.0, b = 4.0;

// "▲a" on a console of code page 866; elsewhere the first byte is a control character.
constexpr char error_title[] = "\036a";

Extended f(Double x) { return x - 5.0 * math::sin(x); }

// Row i gets x_i, f(x_i) and the divided differences whose last node is x_i.
void fill_table(Double table[][9], const Double* x) {
    for (int i = 0; i <= 7; ++i) {
        table[i][0] = x[i];
        table[i][1] = f(x[i]);
    }
    for (int j = 2; j <= 8; ++j)
        for (int i = j - 1; i <= 7; ++i)
            table[i][j] =
                (table[i][j - 1] - table[i - 1][j - 1]) / (table[i][0] - table[i - j + 1][0]);
}

Double Ln(Double x) {
    Double gp[8]; // the nodes
    gp[0] = a;
    for (int i = 1; i <= 7; ++i)
        gp[i] = gp[i - 1] + (b - a) / 7.0;

    Double table[8][9];
    fill_table(table, gp);

    Double Ln = table[0][1], mnog = 1.0;
    for (int i = 1; i <= 7; ++i) {
        mnog *= x - table[i - 1][0];
        Ln += table[i][i + 1] * mnog;
    }
    return Ln;
}

} // namespace

int main() {
    constexpr int n = 5;
    const Double x[n] = {0.17, 0.25, 0.68, 0.89, 1.19};

    io::clrscr();
    io::printf("x - 5 sin x\n\n");
    io::printf("   x             f(x)                 Ln(x)                  %s\n", error_title);
    for (int i = 0; i < n; ++i) {
        const Double res1 = Ln(x[i]), res2 = f(x[i]);
        io::printf("%6.2f  %20.16f  %20.16f %20.16f\n", x[i], res2, res1, math::fabs(res2 - res1));
    }

    io::getch();
    return 0;
}
