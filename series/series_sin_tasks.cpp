// sin x by the sine or the cosine series, after a reduction to the first quadrant.
//
// Method: add whole turns until x1 > 0 and reflect x1 to x2 in [0, π/2]. Up to π/4 sum
//         x2 − x2³/3! + …, beyond it 1 − x3²/2! + … with x3 = π/2 − x2. Negate if x1 > π.
// Stop:   when the next term is below eps in magnitude. The second table adds, at six points, as
//         many terms as eps = 1e-8 needed.

#include "platform/platform.h"

namespace {

constexpr Double pi = 3.141592653589793;

Double shift(Double x) {
    Double x1 = x;
    while (x1 <= 0)
        x1 += 2 * pi;
    return x1;
}

// An x1 above 2π gives a negative x2. The cosine series then still converges to the sine.
Double reflect(Double x1) {
    Double x2 = x1;
    if (x2 > pi)
        x2 = 2 * pi - x2;
    if (x2 > pi / 2)
        x2 = pi - x2;
    return x2;
}

bool by_sine(Double x2) { return 0 <= x2 && x2 <= pi / 4; }

Double first_term(Double x2) {
    if (by_sine(x2))
        return x2;
    return 1;
}

// The term that follows u1, the n-th.
Double next_term(Double x2, Double u1, int n) {
    if (by_sine(x2))
        return -(x2 * x2) / (2 * n * (2 * n + 1)) * u1;
    const Double x3 = pi / 2 - x2;
    return -(x3 * x3) / (2 * n * (2 * n - 1)) * u1;
}

void apply_sign(Double x1, Double& sinx, Double& u1) {
    if (x1 > pi) {
        sinx = -sinx;
        u1 = -u1;
    }
}

// Tabulates five accuracies at x and returns the number of terms for 1e-8.
int Task_1(Double x) {
    io::printf("                            Task #1:\n\n");
    io::printf("      EPS           N      ABSOLUTE ERROR    REMAINDER TERM\n");
    io::printf("________________________________________________________________\n\n");

    const Double x1 = shift(x), x2 = reflect(x1);
    Double eps = 0.01;
    int N = 0;
    for (int i = 0; i <= 4; ++i) {
        Double sinx = 0, u1 = first_term(x2);
        int k = 1;
        do {
            sinx += u1;
            u1 = next_term(x2, u1, k++);
        } while (math::fabs(u1) >= eps);
        apply_sign(x1, sinx, u1);

        io::printf("%1.15f %3d   %0.11e    %0.11e\n", eps, k - 1, math::fabs(math::sin(x) - sinx),
                   u1);
        if (i == 2)
            N = k - 1;
        eps /= 1000.0;
    }
    return N;
}

// Tabulates six points with k terms each; the last lies one step short of b.
void Task_2(Double a, Double b, Double k) {
    io::printf("\n\n\n                            Task #2:\n\n");
    io::printf("             Xi            ABSOLUTE ERROR    REMAINDER TERM\n");
    io::printf("       ________________________________________________________\n\n");

    const Double h = (b - a) / 6.0;
    for (int i = 0; i <= 5; ++i) {
        const Double x = i * h + a;
        const Double x1 = shift(x), x2 = reflect(x1);
        Double sinx = 0, u1 = first_term(x2);
        for (int j = 1; j <= k; ++j) {
            sinx += u1;
            u1 = next_term(x2, u1, j);
        }
        apply_sign(x1, sinx, u1);

        io::printf("        %0.6f      %0.11e    %0.11e\n", x, math::fabs(math::sin(x) - sinx), u1);
    }
}

} // namespace

int main() {
    const Double x = -37.64, a = -38.02, b = -36.53;

    const int k = Task_1(x);
    Task_2(a, b, k);
    io::getchar();
    return 0;
}
