// sin 0.0591 to five accuracies, then sin x at seven points of [−38.02, −36.53] shifted by 12π.
//
// Method: sum x − x³/3! + …, for a negative point on its magnitude; beyond π/4 sum 1 − t²/2! + …
//         with t = π/2 − x.
// Stop:   after the first term below Eps in magnitude. The second table adds as many terms as
//         Eps = 1e-8 needed.

#include "platform/platform.h"

namespace {

// With π taken as 3.1415926.
constexpr Double twelve_pi = 37.699111200000004;
constexpr Double half_pi = 1.5707963;
constexpr Double quarter_pi = 0.78539815;

// The term that follows temp, the k-th, in each series.
Double sine_term(Double x, Double temp, int k) { return -temp * x * x / (2 * k * (2 * k + 1)); }
Double cosine_term(Double x, Double temp, int k) { return -temp * x * x / (2 * k * (2 * k - 1)); }

} // namespace

int main() {
    io::printf("         Eps \t         N \t        delta \t             R \n");
    Double x = 0.0591;
    Double Eps = 0.01;
    int l = 0;
    for (int k = 0; k <= 4; ++k) {
        Double S = x, temp = x;
        int i = 1;
        while (math::fabs(temp) >= Eps) {
            temp = sine_term(x, temp, i++);
            S += temp;
        }

        const Double delta = math::fabs(math::sin(x) - S);
        io::printf("  %.14f \t%2d \t %.16f \t%.16f \n", Eps, i, delta, temp);
        if (k == 2)
            l = i;
        Eps /= 1000.0;
    }

    io::printf("\n \n        Xi \t               delta \t                  R \n");
    const Double a = -38.02, b = -36.53;
    const Double h = (b - a) / 6.0;
    for (int j = 0; j <= 6; ++j) {
        const Double x1 = j * h + a + twelve_pi;
        const bool by_cosine = x1 > quarter_pi;
        x = by_cosine ? half_pi - x1 : math::fabs(x1);

        Double temp = x;
        if (by_cosine)
            temp = 1.0;
        Double S = temp;
        for (int k = 1; k < l; ++k) {
            temp = by_cosine ? cosine_term(x, temp, k) : sine_term(x, temp, k);
            S += temp;
        }
        // R keeps the sign that it has in the series of |x|.
        if (x1 < 0)
            S = -S;

        const Double delta = math::fabs(math::sin(x1) - S);
        io::printf("    %d %2.5f \t \t%.16f \t%.16f \n", j, x1, delta, temp);
    }

    io::getchar();
    return 0;
}
