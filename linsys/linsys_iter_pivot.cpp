// Two 4×4 linear systems with the solution (1, 2, 0, 1), in single precision.
//
// Method: for the diagonally dominant sys_m, simple iteration x ← d − Cx, where c_ij = a_ij/a_ii
//         off the diagonal and d_i = b_i/a_ii; for sys, Gauss elimination with the main element,
//         the largest in magnitude of each column.
// Stop:   when the first component changes by at most eps·(1 − ‖C‖)/‖C‖. That is far below the
//         spacing of floats near 1, so it must repeat exactly; the others are not tested.

#include "platform/platform.h"

namespace {

// "Метод простой итерации" in Windows-1251.
constexpr char iteration_title[] =
    "\n\xCC\xE5\xF2\xEE\xE4 \xEF\xF0\xEE\xF1\xF2\xEE\xE9 \xE8\xF2\xE5\xF0\xE0\xF6\xE8\xE8\n";

// "Метод выделения главного элемента" in Windows-1251.
constexpr char elimination_title[] =
    "\n\xCC\xE5\xF2\xEE\xE4 \xE2\xFB\xE4\xE5\xEB\xE5\xED\xE8\xFF "
    "\xE3\xEB\xE0\xE2\xED\xEE\xE3\xEE \xFD\xEB\xE5\xEC\xE5\xED\xF2\xE0\n";

Float sys_m[4][5] = {
    {15, -3, 5, 1, 10},
    {1, 30, 18, 10, 71},
    {16, 4, 26, 5, 29},
    {1, -3, 10, 15, 10},
};

Float sys[4][5] = {
    {10, 4, 20, 19, 37},
    {1, 30, 18, 10, 71},
    {16, 4, 26, 5, 29},
    {1, 10, 12, 16, 37},
};

void print_solution(const Float x[]) {
    for (int i = 0; i < 4; ++i)
        io::printf("x[%d] = %1.3f\n", i, x[i]);
}

void iteracii() {
    io::printf(iteration_title);

    // Turn sys_m into C and d, and start from d.
    Float x[4], xn[4];
    for (int i = 0; i < 4; ++i) {
        const Float diagonal = sys_m[i][i];
        sys_m[i][i] = 0;
        for (int j = 0; j <= 4; ++j)
            if (j != i)
                sys_m[i][j] /= diagonal;
        xn[i] = sys_m[i][4];
    }

    Double maxn = 0.0; // ‖C‖, the largest row sum
    for (int i = 0; i < 4; ++i) {
        Float q = 0;
        for (int j = 0; j < 4; ++j)
            q += math::fabs(sys_m[i][j]);
        if (q > maxn)
            maxn = q;
    }

    const Float eps = math::pow(10.0, -10.0);
    do {
        for (int i = 0; i < 4; ++i)
            x[i] = xn[i];
        for (int i = 0; i < 4; ++i)
            xn[i] = sys_m[i][4] - sys_m[i][0] * x[0] - sys_m[i][1] * x[1] - sys_m[i][2] * x[2] -
                    sys_m[i][3] * x[3];
    } while (math::fabs(xn[0] - x[0]) > eps * ((1 - maxn) / maxn));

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
            const Float temp = sys[i][m];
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

    Float x[4];
    x[3] = sys[3][4] / sys[3][3];
    x[2] = sys[2][4] - sys[2][3] * x[3];
    x[1] = sys[1][4] - sys[1][3] * x[3] - sys[1][2] * x[2];
    x[0] = sys[0][4] - sys[0][3] * x[3] - sys[0][2] * x[2] - sys[0][1] * x[1];
    print_solution(x);
}

} // namespace

int main() {
    io::clrscr();
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j)
            io::printf("x[%d]*(%2.1f)%s", j, sys[i][j], j < 3 ? "+" : "");
        io::printf("=%2.1f\n", sys[i][4]);
    }

    iteracii();
    checkMainEl();
    io::getchar();
    return 0;
}
