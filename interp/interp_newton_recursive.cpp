// 6·√(sin x + 2) − x/2 interpolated on four equally spaced nodes of [1, 3].
//
// Method: Newton's form, L(x) = Σ f[x_0, …, x_i]·(x − x_0)…(x − x_{i−1}), with each divided
//         difference straight from its definition,
//         f[x_a, …, x_b] = (f[x_{a+1}, …, x_b] − f[x_a, …, x_{b−1}])/(x_b − x_a).

#include "platform/platform.h"

namespace {

// In code page 866:
//
//     погрешность < 0.1 ║                 title ("error")
//     ╟───────────┼──────────────────╢    row
//     ║      point│             error║
//     ╚═══════════╧══════════════════╝    bottom
constexpr char title[] = "\xAF\xAE\xA3\xE0\xA5\xE8\xAD\xAE\xE1\xE2\xEC < 0.1 \xBA\n";
constexpr char row[] =
    "\xC7\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC5"
    "\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xB6\n"
    "\xBA%11.2f\xB3%18.3f\xBA\n";
constexpr char bottom[] =
    "\xC8\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCF"
    "\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xBC\n";

struct xy {
    Double x;
    Double y; // stays 0: the values come from f
};

// Where the error is checked.
constexpr xy curr[4] = {{1.03, 0}, {1.14, 0}, {1.25, 0}, {1.47, 0}};

Extended f(Double x) { return math::sqrt(math::sin(x) + 2.0) * 6.0 - x / 2.0; }

// f[x_a, …, x_b], never rounded to double. Nothing is remembered, so f is called 2^(b − a) times.
Extended ff(int a, int b, const xy* points) {
    if (a == b)
        return f(points[a].x);
    return (ff(a + 1, b, points) - ff(a, b - 1, points)) / (points[b].x - points[a].x);
}

// The polynomial through the first n points, at x.
Double solve(Double x, const xy* points, int n) {
    Double sum = 0.0, mul = 1.0;
    for (int i = 0; i < n; ++i) {
        if (i != 0)
            mul *= x - points[i - 1].x;
        sum += ff(0, i, points) * mul;
    }
    return sum;
}

} // namespace

int main() {
    const Double step = 0.6666666666666666;
    xy points[4];
    for (int i = 0; i < 4; ++i)
        points[i].x = i * step + 1;

    io::printf(title);
    for (const xy& point : curr)
        io::printf(row, point.x, math::fabs(f(point.x) - solve(point.x, points, 4)));
    io::printf(bottom);

    io::getch();
    return 0;
}
