// ln x by the series of artanh, after a reduction by a power of two.
//
// Method: with the least m ≥ 0 such that 2^m ≥ x, z = x/2^m and a = (1 − z)/(1 + z),
//         ln x = m·ln 2 − 2·(a + a³/3 + a⁵/5 + …).
// Stop:   after the first term below 4·eps. The second table adds, at seven points, as many terms
//         as eps = 1e-8 needed.

#include "platform/platform.h"

namespace {

constexpr Double ln2 = 0.6931471805599453;

// Finds m and returns a.
Double reduce(Double x, int& m) {
    m = 0;
    while (math::pow(2.0, m) < x)
        ++m;
    const Double z = x / math::pow(2.0, m);
    return (1 - z) / (1 + z);
}

Double term(Double a, int count) { return math::pow(a, 2 * count - 1) / (2 * count - 1); }

void print_rule() {
    io::printf("==============================================================\n");
}

// Tabulates five accuracies at x and returns the number of terms for 1e-8.
int Zadan1(Double x) {
    io::printf("    Epsilon           N     Abs. Pogreshn      Ostatochniy chlen\n");
    print_rule();

    int m = 0, N = 0;
    const Double a = reduce(x, m);
    Double eps = 0.01;
    for (int i = 0; i < 5; ++i) {
        Double S = 0, Ln;
        int count = 0;
        do {
            Ln = term(a, ++count);
            S += Ln;
        } while (4.0 * eps <= Ln);

        const Double lnx = m * ln2 - 2.0 * S;
        io::printf("%1.14f    %3d    %0.9e     %0.9e\n", eps, count, math::fabs(lnx - math::log(x)),
                   4.0 * Ln);
        if (i == 2)
            N = count;
        eps /= 1000.0;
    }
    return N;
}

// Tabulates seven points of [A, B] with num terms each.
void Zadan2(Double A, Double B, int num) {
    io::printf("\n\n      Xi              Abs. Pogreshn            Ostatochniy chlen\n");
    print_rule();

    const Double h = (B - A) / 6.0;
    Double x = A;
    for (int i = 1; i <= 7; ++i) {
        int m = 0;
        const Double a = reduce(x, m);
        Double S = 0, Ln;
        for (int count = 1; count <= num; ++count) {
            Ln = term(a, count);
            S += Ln;
        }

        const Double lnx = m * ln2 - 2.0 * S;
        io::printf("%1.10f         %0.9e           %0.9e\n", x, math::fabs(lnx - math::log(x)),
                   4.0 * Ln);
        x += h;
    }
}

} // namespace

int main() {
    const Double x = 5.35, a = 5.01, b = 5.59;

    io::clrscr();
    Zadan2(a, b, Zadan1(x));
    io::getch();
    return 0;
}
