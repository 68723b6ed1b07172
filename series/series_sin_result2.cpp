// sin(−56.5) to five accuracies, then sin x at six points from −56.87 in steps of 18.715.
//
// Method: the sine or the cosine series after a reduction to [0, π/4]; see MySin in my_sin.cpp.
// Stop:   when the next term is at most eps in magnitude. The second table adds one term more than
//         eps = 1e-8 needed.

#include "platform/platform.h"
#include "series/my_sin.h"

int main() {
    result t;
    int nN = 0;

    // Columns: eps, terms, error, first term not added.
    Double X = -56.5;
    for (int i = 0; i <= 4; ++i) {
        const Double eps = math::pow(10.0, -(3 * i + 2));
        t = MySin(X, eps, 0);
        if (eps == 1e-08) // pow gives the nearest double, as the literal does
            nN = t.N;
        io::printf("| %5.0e | %2d | %+.20e | %.24f \n", eps, t.N, t.AbsT, t.Rn);
    }
    io::printf("---------------------------------------------------------\n\n");
    io::printf("Sin(%.4e) = %.15e\n\n", X, t.res);

    // Columns: x, error, first term not added.
    const Double start = -56.87, step = 18.715;
    for (int i = 0; i <= 5; ++i) {
        X = i * step + start;
        t = MySin(X, 1e-08, nN);
        io::printf("| %+.9e | %+.9e | %+.9e \n", X, t.AbsT, t.Rn);
    }
    return 0;
}
