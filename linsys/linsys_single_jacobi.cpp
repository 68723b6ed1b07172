// Two 4×4 linear systems with the solution (4, 1, 3, 3); the second is diagonally dominant.
//
// Method: for the first, the single-division scheme (Gauss elimination without row exchange); for
//         the second, simple iteration x ← d − Cx, where c_ij = a_ij/a_ii off the diagonal and
//         d_i = b_i/a_ii.
// Stop:   when every component changes by less than eps.

#include "platform/platform.h"

namespace {

Double x[4];  // the direct solution, later the iterate
Double x2[4]; // the iterate before it
Double eps;

// Has every component settled?
bool Prov() {
    for (int i = 0; i < 4; ++i)
        if (!(math::fabs(x[i] - x2[i]) < eps))
            return false;
    return true;
}

void print_solution() {
    for (int i = 0; i < 4; ++i)
        io::printf("x[%d]=%f\n", i, x[i]);
}

} // namespace

int main() {
    Double a[4][5] = {
        {2, 13, 16, 9, 96},
        {4, 31, 18, 8, 125},
        {18, 9, 36, 8, 213},
        {20, 8, 7, 7, 130},
    };
    Double c[4][5] = {
        {18, -5, -9, -2, 34},
        {4, 31, 18, 8, 125},
        {18, 9, 36, 8, 213},
        {4, 7, 1, 18, 80},
    };

    io::clrscr();
    io::printf("   Single division method\n");
    for (int i = 0; i < 4; ++i) {
        const Double b = a[i][i];
        for (int j = i; j <= 4; ++j)
            a[i][j] /= b;
        for (int k = i + 1; k < 4; ++k) {
            for (int j = i + 1; j <= 4; ++j) {
                const Double a2 = a[i][j] * a[k][i]; // rounded before it is subtracted
                a[k][j] -= a2;
            }
        }
    }
    for (int i = 3; i >= 0; --i) {
        x[i] = a[i][4];
        for (int j = 3; j > i; --j)
            x[i] -= a[i][j] * x[j];
    }
    print_solution();

    io::printf("\n   Single iteration method\n");
    // Turn c into C and d, and start from d.
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j <= 4; ++j)
            if (j != i)
                c[i][j] /= c[i][i];
        c[i][i] = 0;
        x[i] = c[i][4];
    }
    eps = math::pow(10.0, -10.0);
    int l = 0;
    do {
        for (int i = 0; i < 4; ++i)
            x2[i] = x[i];
        for (int i = 0; i < 4; ++i) {
            x[i] = c[i][4];
            for (int j = 0; j < 4; ++j)
                x[i] -= c[i][j] * x2[j];
        }
        ++l;
    } while (!Prov());
    io::printf(" Number of substitution: l=%d\n", l);
    print_solution();

    io::getch();
    return 0;
}
