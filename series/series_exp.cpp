// e^x by its power series.
//
// Method: split x into its integer part n and its fraction t. Then e^x = e^n·(1 + t + t²/2! + …),
//         with e^n by repeated multiplication.
// Stop:   when the next term is below eps in magnitude. The second table adds, at six points, as
//         many terms as eps = 1e-8 needed.

#include "platform/platform.h"

namespace {

Double power_of_e(Double x_int) {
    if (x_int == 0)
        return 1;
    Double e_int = math::exp(1.0);
    for (int i = 1; i < math::fabs(x_int); ++i)
        e_int *= math::exp(1.0);
    if (x_int < 0)
        e_int = 1 / e_int;
    return e_int;
}

// Adds the k-th term, held in `next`, and forms the one after it.
void add_term(Double x_float, Double& sum, Double& next, int& k) {
    sum += next;
    next *= x_float / k;
    ++k;
}

} // namespace

int main() {
    io::clrscr();

    io::cout << "\n\t\t\tTask #1\n\n";
    io::cout << "Eps\tN\tAbs. error\tError term\n";
    Double x = -7.9, x_int;
    Double x_float = math::modf(x, &x_int);
    Double e_int = power_of_e(x_int);
    int k1 = 0;
    for (int i = 0; i <= 4; ++i) {
        const Double eps = math::pow(10.0, -2 - 3 * i);
        Double sum = 0, next = 1;
        int k = 1;
        do {
            add_term(x_float, sum, next, k);
        } while (math::fabs(next) >= eps);

        // k numbers the first term left out, so N is one more than the terms added.
        io::cout << eps << "\t" << k << "\t" << math::fabs(math::exp(x) - e_int * sum) << "\t"
                 << next << "\n";
        if (i == 2)
            k1 = k - 1;
    }

    io::cout << "\n\t\t\tTask #2\n\n";
    io::cout << "X\t\tAbs. error\tError term\n";
    const Double a = -7.96, b = -6.14;
    for (int i = 0; i <= 5; ++i) {
        x = i * (b - a) / 5.0 + a;
        x_float = math::modf(x, &x_int);
        e_int = power_of_e(x_int);
        Double sum = 0, next = 1;
        int k = 1;
        for (int j = 0; j < k1; ++j)
            add_term(x_float, sum, next, k);

        io::cout << x << "     \t" << math::fabs(math::exp(x) - e_int * sum) << "   \t" << next
                 << "\n";
    }
    return 0;
}
