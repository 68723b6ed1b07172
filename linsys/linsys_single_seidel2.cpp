// A 4×4 linear system with the solution (4, 6, 1, 6).
//
// Method: the single-division scheme (Gauss elimination without row exchange); then Seidel's
//         iteration in correction form, x_i ← x_i + (b_i − Σ a_ij·x_j)/a_ii.
// Stop:   when the correction of the last component is at most e.
//
// The system is not diagonally dominant and the iteration creeps. A small correction is then no
// sign of a small error: with e = 0.001 the first component ends 0.17 from the solution.

#include "platform/platform.h"

namespace {

Double abs2(Double a) {
    if (a < 0)
        return -a;
    return a;
}

// Prints m rows of n values.
void printm(const Double* a, int m, int n) {
    for (const Double* i = a; i < a + m * n; ++i) {
        if ((i - a) % n == 0)
            io::cout << "\n";
        io::cout << *i << " ";
    }
}

} // namespace

int main() {
    constexpr int row = 4, column = 5;
    Double mat[row][column] = {
        {6, 3, 11, 17, 155},
        {0, 16, 5, 10, 161},
        {11, 5, 25, 8, 147},
        {5, 5, 11, 15, 151},
    };
    Double mat2[row][column]; // a copy for the iteration, since the elimination rewrites mat
    for (int i = 0; i < row; ++i)
        for (int j = 0; j < column; ++j)
            mat2[i][j] = mat[i][j];
    const Double e = 0.001;

    io::cout << "Matricya\n";
    printm(&mat[0][0], row, column);
    io::cout << "\n";

    // The single-division scheme.
    for (int j = 0; j < row; ++j) {
        Double d = mat[j][j];
        for (int i = j; i < column; ++i)
            mat[j][i] /= d;
        for (int j1 = j + 1; j1 < row; ++j1) {
            d = mat[j1][j];
            for (int i = j; i < column; ++i)
                mat[j1][i] -= mat[j][i] * d;
        }
    }
    const Double x4 = mat[3][4];
    const Double x3 = mat[2][4] - x4 * mat[2][3];
    const Double x2 = mat[1][4] - x4 * mat[1][3] - x3 * mat[1][2];
    const Double x1 = mat[0][4] - x4 * mat[0][3] - x3 * mat[0][2] - x2 * mat[0][1];
    io::cout << "\n x1=" << x1 << " x2=" << x2 << " x3=" << x3 << " x4=" << x4;
    io::cin.get();

    // Seidel's iteration.
    Double x[row] = {98, 108, 185, 111};
    Double s = 6; // the latest correction; any value above e lets the first sweep run
    while (abs2(s) > e) {
        for (int i = 0; i < row; ++i) {
            s = mat2[i][4];
            for (int j = 0; j < row; ++j)
                s -= mat2[i][j] * x[j];
            s /= mat2[i][i];
            x[i] += s;
        }
    }
    for (int i = 0; i < row; ++i)
        io::printf(" x[%d]=%20.18f", i + 1, x[i]);
    io::cin.get();
    return 0;
}
