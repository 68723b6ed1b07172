// The roots of ln(2 − sin x) − x/10 = 0 in [0, π/2], [2π/3, 5π/6] and [2π, 13π/6].
//
// Method: chords and tangents combined. In each pass a chord through both approximations moves
//         the one that began at a, and a tangent moves the one that began at b.
// Stop:   when the two are less than eps apart; the root is their mean.
//
// No sign test chooses the sides. In the first interval both approximations come to lie on one
// side of the root, so their distance is no bound on the error.

#include "platform/platform.h"

namespace {

// f and f′.
Extended f(Double x) { return math::log(2.0 - math::sin(x)) - x / 10.0; }
Extended ff(Double x) { return math::cos(x) / (math::sin(x) - 2.0) - 0.1; }

int Metod(Double a, Double b) {
    io::printf("\nEps           x            a         b        \n \n");

    Double xn00 = a, xn01 = b; // the chord side and the tangent side
    Double eps = 0.1;
    for (int i = 1; i <= 6; ++i) {
        // Each row carries on from the row before, and may need no pass at all.
        while (math::fabs(xn00 - xn01) >= eps) {
            const Double xn10 = xn00 - f(xn00) * (xn01 - xn00) / (f(xn01) - f(xn00));
            const Double xn11 = xn01 - f(xn01) / ff(xn01);
            xn00 = xn10;
            xn01 = xn11;
        }

        const Double res = (xn00 + xn01) / 2.0;
        io::printf("%-14.*f%-10.6f%-10.6f%-10.6f\n", i, eps, res, a, b);
        eps /= 10.0;
    }
    return 0;
}

} // namespace

int main() {
    io::clrscr();
    Metod(0, 1.5707963267948966);
    Metod(2.0943951023931953, 2.6179938779914944);
    Metod(6.283185307179586, 6.806784082777885);
    io::getchar();
    return 0;
}
