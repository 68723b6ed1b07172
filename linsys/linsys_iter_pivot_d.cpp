// Two 4×4 linear systems with the solution (3, 1, 0, 6), in double precision.
//
// Method: for the diagonally dominant sys_m, simple iteration x ← d − Cx, where c_ij = a_ij/a_ii
//         off the diagonal and d_i = b_i/a_ii; for sys, Gauss elimination with the main element,
//         the largest in magnitude of each column.
// Stop:   when the first component changes by at most eps; the others are not tested.

#include "platform/platform.h"

namespace {

// "Метод простой итерации" in code page 866.
constexpr char iteration_title[] =
    "\n\x8C\xA5\xE2\xAE\xA4 \xAF\xE0\xAE\xE1\xE2\xAE\xA9 \xA8\xE2\xA5\xE0\xA0\xE6\xA8\xA8\n";

// "Метод выделения главного элемента" in code page 866.
constexpr char elimination_title[] =
    "\n\x8C\xA5\xE2\xAE\xA4 \xA2\xEB\xA4\xA5\xAB\xA5\xAD\xA8\xEF "
    "\xA3\xAB\xA0\xA2\xAD\xAE\xA3\xAE \xED\xAB\xA5\xAC\xA5\xAD\xE2\xA0\n";

Double sys_m[4][5] = {
    {36, 10, 7, 18, 226},
    {8, 27, 12, 6, 87},
    {16, 13, 46, 16, 157},
    {3, 2, 1, -23, -127},
};

Double sys[4][5] = {
    {8, 4, 8, 20, 148},
    {8, 27, 12, 6, 87},
    {16, 13, 46, 16, 157},
    {19, 10, 17, 17, 169},
};

void print_solution(const Double x[]) {
    for (int i = 0; i < 4; ++i)
        io::printf("x[%d] = %20.18lf\n", i, x[i]);
}

void iteracii() {
    io::printf(iteration_title);

    // Turn sys_m into C and d, and start from d.
    Double x[4], xn[4];
    for (int i = 0; i < 4; ++i) {
        const Double diagonal = sys_m[i][i];
        sys_m[i][i] = 0;
        for (int j = 0; j <= 4; ++j)
            if (j != i)
                sys_m[i][j] /= diagonal;
        xn[i] = sys_m[i][4];
    }

    const Double eps = math::pow(10.0, -1.0);
    do {
        for (int i = 0; i < 4; ++i)
            x[i] = xn[i];
        for (int i = 0; i < 4; ++i)
            xn[i] = sys_m[i][4] - sys_m[i][0] * x[0] - sys_m[i][1] * x[1] - sys_m[i][2] * x[2] -
                    sys_m[i][3] * x[3];
    } while (math::fabs(xn[0] - x[0]) > eps);

    print_solution(x); // the iterate from which the last pass started
    io::printf("\n");
}

void checkMainEl() {
    io::printf(elimination_title);

    for (int i = 0; i < 3; ++i) {
        int maxi = i;
        for (int j = i + 1; j < 4; ++j)
            if (math::fabs(sys[j][i]) > math::fabs(sys[maxi][i]))
                maxi = j;
        for (int m = 0; m <= 4; ++m) {
            const Double temp = sys[i][m];
            sys[i][m] = sys[maxi][m];
            sys[maxi][m] = temp;
        }

        // No later step reads column i, so it is left as it is. The rows below come out negated,
        // which does not change the solution.
        for (int m = 4; m > i; --m)
            sys[i][m] /= sys[i][i];
        for (int j = i + 1; j < 4; ++j)
            for (int m = 4; m > i; --m)
                sys[j][m] = sys[i][m] * sys[j][i] - sys[j][m];
    }

    Double x[4];
    x[3] = sys[3][4] / sys[3][3];
    x[2] = sys[2][4] - sys[2][3] * x[3];
    x[1] = sys[1][4] - sys[1][3] * x[3] - sys[1][2] * x[2];
    x[0] = sys[0][4] - sys[0][3] * x[3] - sys[0][2] * x[2] - sys[0][1] * x[1];
    print_solution(x);
}

} // namespace

int main() {
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j)
            io::printf("x[%d]*(%2.1f)%s", j, sys_m[i][j], j < 3 ? "+" : "");
        io::printf("=%2.1f\n", sys_m[i][4]);
    }

    iteracii();
    checkMainEl();
    io::getchar();
    return 0;
}
