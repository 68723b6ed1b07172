// Two 4×4 linear systems with the solution (5, 6, 3, 6); the second is diagonally dominant.
//
// Method: for the first, the single-division scheme (Gauss elimination without row exchange); for
//         the second, Seidel's iteration x_i ← (b_i − Σ a_ij·x_j)/a_ii, summed over j ≠ i.
// Stop:   at the first component that would change by at most eps, whatever the others do.

#include "platform/platform.h"

namespace {

// Prints m rows of n values.
void printm(const Double* a, int m, int n) {
    for (const Double* i = a; i < a + m * n; ++i) {
        if ((i - a) % n == 0)
            io::cout << "\n";
        io::printf("%5.0f", *i);
    }
}

void print_solution(const Double x[]) {
    for (int i = 0; i < 4; ++i)
        io::cout << " x[" << i + 1 << "]=" << x[i] << "  ";
}

} // namespace

int main() {
    Double matr1[4][5] = {
        {13, 12, 3, 16, 242},
        {0, 28, 17, 10, 279},
        {10, 14, 3, 0, 143},
        {9, 1, 14, 3, 111},
    };
    const Double matr2[4][5] = {
        {23, -2, -11, 6, 106},
        {0, 28, 17, 10, 279},
        {9, 1, 14, 3, 111},
        {3, -2, 0, 16, 99},
    };
    const Double eps = 0.001;

    io::clrscr();
    io::cout << "This is how the matrix looks:\n";
    printm(&matr1[0][0], 4, 5);

    // The single-division scheme.
    for (int i = 0; i < 4; ++i) {
        Double tmp = matr1[i][i];
        for (int j = i; j <= 4; ++j)
            matr1[i][j] /= tmp;
        for (int j = i + 1; j < 4; ++j) {
            tmp = matr1[j][i];
            for (int k = i; k <= 4; ++k)
                matr1[j][k] -= matr1[i][k] * tmp;
        }
    }
    Double x[4];
    for (int i = 3; i >= 0; --i) {
        x[i] = matr1[i][4];
        for (int j = 3; j > i; --j)
            x[i] -= matr1[i][j] * x[j];
    }
    io::cout << "\n\n\"Schema yedynogo podilu\":\n";
    print_solution(x);
    io::cin.get();

    // Seidel's iteration, from the right-hand sides.
    for (int i = 0; i < 4; ++i)
        x[i] = matr2[i][4];
    bool f = false; // a component has settled
    do {
        for (int i = 0; i < 4 && !f; ++i) {
            Double s = matr2[i][4];
            for (int j = 0; j < 4; ++j)
                if (j != i)
                    s -= matr2[i][j] * x[j];
            s /= matr2[i][i];

            if (math::fabs(s - x[i]) > eps)
                x[i] = s;
            else
                f = true;
        }
    } while (!f);
    io::cout << "\n\"Iteratsiya Zeydelya\":\n";
    print_solution(x);
    io::cin.get();
    return 0;
}
