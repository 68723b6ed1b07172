// 3x⁴ + 4x³ − sin²x + 1 interpolated on five equally spaced nodes of [−2, 1].
//
// Method: Newton's first formula, L(x) = Σ Δ^i y_0·q(q − 1)…(q − i + 1)/i! with q = (x − x_0)/h,
//         from a table of finite differences. All of the error comes from sin²x.

#include "platform/platform.h"

namespace {

constexpr int N = 4; // the degree
constexpr Double a = -2, b = 1;
constexpr Double h = (b - a) / N;
constexpr Double XArray[5] = {-1.89, -1.72, -1.37, -1.12, -1.01};

// Row j holds x_j, F(x_j) and the finite differences whose last node is x_j.
Double matrix[N + 1][N + 2];

Double F(Double x) {
    return 3.0 * math::pow(x, 4.0) + 4.0 * math::pow(x, 3.0) - math::pow(math::sin(x), 2.0) + 1;
}

void MatrixCreate() {
    for (int i = 0; i <= N; ++i) {
        matrix[i][0] = i * h + a;
        matrix[i][1] = F(matrix[i][0]);
    }
    for (int i = 2; i <= N + 1; ++i)
        for (int j = i - 1; j <= N; ++j)
            matrix[j][i] = matrix[j][i - 1] - matrix[j - 1][i - 1];
}

Double Newton(Double x) {
    const Double q = (x - matrix[0][0]) / h;
    Double L = matrix[0][1], R = 1;
    int fuct = 1; // i!
    for (int i = 1; i <= N; ++i) {
        fuct *= i;
        R *= q - i + 1;
        L += matrix[i][i + 1] * R / fuct;
    }
    return L;
}

void print_rule() { io::printf("**************************************\n"); }

} // namespace

int main() {
    print_rule();
    io::printf("|   X    |     L(x)    |     Abs     |\n");
    print_rule();

    MatrixCreate();
    for (const Double x : XArray)
        io::printf("| %1.2f  | %1.8f |  %1.8f |\n", x, Newton(x), math::fabs(Newton(x) - F(x)));
    print_rule();

    io::getch();
    return 0;
}
