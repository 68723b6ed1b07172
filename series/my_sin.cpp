// sin x by the sine or the cosine series, after a reduction to [0, π/4].
//
// Method: sin(−x) = −sin x, sin(x − π) = −sin x and sin(π − x) = sin x bring x into [0, π/2].
//         Up to π/4 sum x − x³/3! + …, beyond it 1 − t²/2! + … with t = π/2 − x.
// Stop:   when the next term is at most eps in magnitude, or after N + 1 terms.

#include "series/my_sin.h"

#include "platform/platform.h"

namespace {

constexpr Double pi = 3.141592653589793;

} // namespace

result::result(int _N, Double _AbsT, Double _Rn, Double _res)
    : N(_N), AbsT(_AbsT), Rn(_Rn), res(_res) {}

result result::operator=(result x) {
    N = x.N;
    AbsT = x.AbsT;
    Rn = x.Rn;
    res = x.res;
    return result(x.N, x.AbsT, x.Rn, x.res);
}

result MySin(Double x, Double eps, int N) {
    const Double x0 = x;
    int sign = 1;
    if (x < 0) {
        x = -x;
        sign = -1;
    }
    while (x > pi) {
        x -= pi;
        sign = -sign;
    }
    if (x > pi / 2)
        x -= pi;
    x = math::fabs(x);

    int sincos = 1; // +1 for the sine series, −1 for the cosine series
    Double Uk = x;
    if (x > pi / 4) {
        x = pi / 2 - x;
        sincos = -1;
        Uk = 1.0;
    }

    Double sum = 0.0;
    int k = 1;
    while (N == 0 ? math::fabs(Uk) > eps : k <= N + 1) {
        sum += Uk;
        Uk = -(x * x * Uk) / (2 * k * (2 * k + sincos));
        ++k;
    }

    sum *= sign;
    Uk *= sign;
    return result(N == 0 ? k - 1 : N, math::sin(x0) - sum, Uk, sum);
}
