// sin 25.19 to five accuracies, then sin x at seven points of [24.76, 26.3].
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
    Double X = 25.19;
    for (int i = 1; i <= 5; ++i) {
        const Double eps = math::pow(10.0, -(3 * i + 2));
        t = MySin(X, eps, 0);
        if (eps == 1e-08) // pow gives the nearest double, as the literal does
            nN = t.N;
        io::printf("| %5.0e | %2d | %+.20e | %.24f \n", eps, t.N, t.AbsT, t.Rn);
    }
    io::printf("---------------------------------------------------------\n\n");
    io::printf("Sin(%.4e) = %.15e\n\n", X, t.res);

    // Columns: x, error, first term not added, sum.
    const Double start = 24.76, step = 0.25666666666666654;
    for (int i = 0; i <= 6; ++i) {
        X = i * step + start;
        t = MySin(X, 1e-08, nN);
        io::printf("| %+.3e | %+.9e | %+.9e | %+.9e \n", X, t.AbsT, t.Rn, t.res);
    }
    io::printf("%s %d %s \n", "Done with N=", nN, "iterations");
    return 0;
}
