// Two 4×4 linear systems with the solution (4, 6, 1, 1); the second is diagonally dominant.
//
// Method: for the first, the single-division scheme (Gauss elimination without row exchange); for
//         the second, simple iteration x ← Bx + d, where b_ij = −a_ij/a_ii off the diagonal and
//         d_i is the right-hand side over a_ii.
// Stop:   after thirty sweeps, without a test.

#include "platform/platform.h"

namespace {

Double MAS[4][5] = {
    {3, 2, 8, 3, 35},
    {17, 51, 13, 20, 407},
    {0, 3, 7, 3, 28},
    {16, 4, 20, 16, 124},
};

Double MAS1[4][5] = {
    {3, -1, 1, 0, 7},
    {17, 51, 13, 20, 407},
    {0, 3, 7, 3, 28},
    {4, 2, 2, 10, 40},
};

Double Res[4];  // the direct solution
Double Res1[4]; // the iterate

void print_matrix(const Double a[][5]) {
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j <= 4; ++j)
            io::printf("%8.2f", a[i][j]);
        io::printf("\n");
    }
    io::printf("\n");
}

// The single-division scheme. Returns false, without solving, if it meets a zero pivot.
bool Eddel() {
    io::clrscr();

    bool solved = true;
    for (int i = 0; i < 4; ++i) {
        if (MAS[i][i] == 0) {
            io::printf("Matrica vyrogdena");
            solved = false;
            break;
        }
        Double dil = MAS[i][i];
        for (int j = i; j <= 4; ++j)
            MAS[i][j] /= dil;
        for (int k = i + 1; k < 4; ++k) {
            dil = MAS[k][i];
            for (int j = i; j <= 4; ++j)
                MAS[k][j] -= MAS[i][j] * dil;
        }
    }

    if (solved) {
        for (int i = 3; i >= 0; --i) {
            Res[i] = MAS[i][4];
            for (int j = i + 1; j < 4; ++j)
                Res[i] -= MAS[i][j] * Res[j];
            io::printf("X%d = %5.2f \n", i + 1, Res[i]);
        }
    }

    io::printf("\n\n");
    print_matrix(MAS);
    return solved;
}

// Simple iteration.
void Prit() {
    // Turn MAS1 into B and d, and start from d. The diagonal becomes 1 and is not used; a zero
    // over −per is a negative zero, and prints as one.
    for (int i = 0; i < 4; ++i) {
        const Double per = MAS1[i][i];
        for (int j = 0; j <= 4; ++j) {
            if (j == i || j == 4)
                MAS1[i][j] /= per;
            else
                MAS1[i][j] /= -per;
        }
        Res1[i] = MAS1[i][4];
    }

    for (int k = 0; k < 30; ++k) {
        Double PrRes[4];
        for (int i = 0; i < 4; ++i) {
            PrRes[i] = 0;
            for (int j = 0; j < 4; ++j)
                if (j != i)
                    PrRes[i] += MAS1[i][j] * Res1[j];
            PrRes[i] += MAS1[i][4];
        }
        for (int i = 0; i < 4; ++i)
            Res1[i] = PrRes[i];
    }

    print_matrix(MAS1);
    for (int i = 0; i < 4; ++i)
        io::printf("X%d=%5.2f\n", i + 1, Res1[i]);
}

} // namespace

int main() {
    const bool solved = Eddel();
    Prit();
    return solved ? 0 : 1;
}
