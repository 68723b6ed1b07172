// ln p by the series of artanh, after halving p into (0, 1).
//
// Method: with z = p/2^m < 1 and ah = (1 − z)/(z + 1), ln p = m·ln 2 − 2·(ah + ah³/3 + ah⁵/5 + …).
// Stop:   after the first term below 4·eps. The second table adds, at seven points, as many terms
//         as eps = 1e-8 needed.

#include "platform/platform.h"

namespace {

constexpr Double ln2 = 0.6931471805599453;

// Counts the halvings in m and returns ah.
Double reduce(Double p, int& m) {
    Double z = p;
    for (m = 0; z >= 1; ++m)
        z /= 2.0;
    return (1 - z) / (z + 1);
}

// Takes one more term into the sum. With k terms in it, l is ah^(2k − 1).
void add_term(Double ah, Double& sum, Double& l, int& k) {
    ++k;
    l *= ah * ah;
    sum -= 2.0 * l / (2 * k - 1);
}

// An estimate from the last term added, not a bound on the error.
Extended remainder_term(Double l, int k) { return l / ((2 * k + 3) * 4); }

// Tabulates five accuracies at p and returns the number of terms for 1e-8.
int task1(Double p) {
    io::printf("Denotation: ln(%f)=%f\n\n", p, math::log(p));
    io::printf("                         Table #1\n\n");
    io::printf("/===========================================================\\\n");
    io::printf("|       EPS        |   N   | Absolute error| Remainder term |\n");
    io::printf("|===========================================================|\n");

    int m = 0, k = 1, nx = 0;
    const Double ah = reduce(p, m);
    Double l = ah, sum = m * ln2 - 2.0 * l;
    Double eps = 0.01;
    do {
        // Each row carries on the sum of the row before.
        while (l / (2 * k - 1) >= 4.0 * eps)
            add_term(ah, sum, l, k);

        io::printf("|%15e   |%4d   |%14e |%14e  |\n", eps, k, math::fabs(sum - math::log(p)),
                   remainder_term(l, k));
        // Two divisions happen to give the double 1e-8 exactly, and four just above 1e-14.
        if (eps == 1e-08)
            nx = k;
        eps /= 1000.0;
    } while (eps >= 1e-14);

    io::printf("\\===========================================================/\n\n");
    return nx;
}

// Tabulates seven points of [ax, bx] with nx terms each.
int task2(Double ax, Double bx, int nx) {
    io::printf("\n\nEps=%13e, N=%d\n\n", 1e-08, nx);
    io::printf("                         Table #2\n\n");
    io::printf("/=================================================\\\n");
    io::printf("|       Xi       | Absolute error| Remainder term |\n");
    io::printf("|=================================================|\n");

    const Double h = (bx - ax) / 6.0;
    for (int i = 0; i <= 6; ++i) {
        const Double xi = i * h + ax;
        int m = 0, k = 1;
        const Double ah = reduce(xi, m);
        Double l = ah, sum = m * ln2 - 2.0 * l;
        while (k < nx)
            add_term(ah, sum, l, k);

        io::printf("| %14e |%14e |%14e  |\n", xi, math::fabs(sum - math::log(xi)),
                   remainder_term(l, k));
    }

    io::printf("\\=================================================/\n");
    return 0;
}

} // namespace

int main() {
    io::clrscr();
    task2(2.06, 2.83, task1(2.59));
    io::getch();
    return 0;
}
