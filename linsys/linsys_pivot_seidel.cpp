// A 4×4 linear system with the solution (0, 5, 5, 1).
//
// Method: Gauss elimination with the main element, the largest in magnitude of each column; then
//         Seidel's iteration in correction form, x_i ← x_i + (b_i − Σ a_ij·x_j)/a_ii.
// Stop:   when the correction of the last component is at most eps; the others are not tested.

#include "platform/platform.h"

#include <cstdlib>

namespace {

void print(const Double a[][5]) {
    io::cout << "   Matrix of coefficients:\n";
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j <= 4; ++j)
            io::printf("  %3.0f", a[i][j]);
        io::cout << "\n";
    }
}

// Ends the program if a column offers nothing but zeros.
Double* main_element(Double a[][5]) {
    for (int k = 0; k < 4; ++k) {
        int h = k;
        for (int j = k; j < 4; ++j)
            if (math::fabs(a[j][k]) >= math::fabs(a[h][k]))
                h = j;
        if (a[h][k] == 0.0) {
            io::cout << "\n\n Matrica vurozhdennaja, reshenie ne imeet smusla";
            io::getchar();
            std::exit(1);
        }
        for (int j = 0; j <= 4; ++j) {
            const Double y = a[k][j];
            a[k][j] = a[h][j];
            a[h][j] = y;
        }

        // From right to left, so that column k changes only after the others have used it.
        for (int j = 4; j >= k; --j)
            a[k][j] /= a[k][k];
        for (int j = k + 1; j < 4; ++j)
            for (int i = 4; i >= k; --i)
                a[j][i] -= a[k][i] * a[j][k];
    }

    Double x[4];
    for (int i = 3; i >= 0; --i) {
        x[i] = a[i][4];
        for (int j = 3; j > i; --j)
            x[i] -= a[i][j] * x[j];
    }

    for (int i = 0; i < 4; ++i)
        io::printf("   x%d= %f\n", i, x[i]);
    return nullptr;
}

Double* Zeidel(const Double a[][5], Double eps) {
    Double x[4] = {128, 325, 240, 120};
    Double s = 1; // the latest correction; any value above eps lets the first sweep run
    while (math::fabs(s) > eps) {
        for (int i = 0; i < 4; ++i) {
            s = a[i][4];
            for (int j = 0; j < 4; ++j)
                s -= a[i][j] * x[j];
            s /= a[i][i];
            x[i] += s;
        }
    }

    for (int i = 0; i < 4; ++i)
        io::cout << "   x" << i << "=" << x[i] << "\n";
    return nullptr;
}

} // namespace

int main() {
    Double a[4][5] = {
        {10, 11, 14, 3, 128},
        {12, 45, 17, 15, 325},
        {9, 16, 31, 5, 240},
        {0, 4, 17, 15, 120},
    };
    Double b[4][5]; // a copy for the iteration, since the elimination rewrites a
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j <= 4; ++j)
            b[i][j] = a[i][j];
    const Double eps = 0.00001;

    io::clrscr();
    print(a);
    io::cout << "\n\n 1. S vuborom glavnogo elementa:\n\n";
    main_element(a);
    io::printf("\n 2. Metod Zeidelya s to4nost'yu eps=%1.5f:\n\n", eps);
    Zeidel(b, eps);
    io::getchar();
    return 0;
}
