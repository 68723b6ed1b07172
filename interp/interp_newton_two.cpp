// (5x² − sin x + 6)^(1/4) interpolated on eight equally spaced nodes of [−1, 2], in two ways.
//
// Method: Newton's form, L(x) = Σ f[x_0, …, x_i]·(x − x_0)…(x − x_{i−1}), from divided differences;
//         then his first formula, L(x) = Σ Δ^i y_0·q(q − 1)…(q − i + 1)/i! with q = (x − x_0)/h,
//         from finite differences. It is the same polynomial, so the tables agree.

#include "platform/platform.h"

namespace {

constexpr int N = 7; // the degree
constexpr Double A = -1, B = 2;
constexpr Double h = (B - A) / N;
constexpr Double X[5] = {-0.96, -0.51, -0.46, -0.23, -0.11};

// Row j holds x_j, f(x_j) and the differences whose last node is x_j.
Double table1[N + 1][N + 2]; // divided
Double table2[N + 1][N + 2]; // finite

Extended func(Double x) { return math::sqrt(math::sqrt(5.0 * x * x - math::sin(x) + 6.0)); }

void fill_tables() {
    for (int i = 0; i <= N; ++i) {
        table1[i][0] = table2[i][0] = i * h + A;
        table1[i][1] = table2[i][1] = func(table1[i][0]);
    }
    for (int i = 2; i <= N + 1; ++i) {
        for (int j = i - 1; j <= N; ++j) {
            table1[j][i] =
                (table1[j][i - 1] - table1[j - 1][i - 1]) / (table1[j][0] - table1[j - i + 1][0]);
            table2[j][i] = table2[j][i - 1] - table2[j - 1][i - 1];
        }
    }
}

Double Newton(Double x) {
    Double L = table1[0][1], R = 1;
    for (int i = 1; i <= N; ++i) {
        R *= x - table1[i - 1][0];
        L += table1[i][i + 1] * R;
    }
    return L;
}

int Factorial(int y) { return y <= 1 ? 1 : y * Factorial(y - 1); }

// Newton's first interpolation formula.
Double I_IF(Double x) {
    const Double q = (x - table2[0][0]) / h;
    Double L = table2[0][1], R = q;
    for (int i = 1; i <= N; ++i) {
        if (i > 1)
            R *= q - i + 1;
        const Double P = table2[i][i + 1];
        L += R * P / Factorial(i);
    }
    return L;
}

void print_table(Double polynomial(Double x)) {
    io::printf("  X       Newton(X)  Absolute accuracy\n");
    io::printf("----------------------------------------\n");
    for (const Double x : X)
        io::printf("%1.2f\t %1.8f\t%1.8f\n", x, polynomial(x), math::fabs(polynomial(x) - func(x)));
}

} // namespace

int main() {
    io::clrscr();
    io::printf("        Laboratornaja rabota #4\n\n");
    fill_tables();

    io::printf("\nIM Newtona:\n\n");
    print_table(Newton);
    io::printf("\n\nI IF of Newton:\n\n");
    print_table(I_IF);

    io::getch();
    return 0;
}
