#include "platform/platform.h"
#include "tests/harness/process.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using harness::printed;
using limits = std::numeric_limits<double>;

TEST(Stream, Reals) {
    const struct {
        int precision;
        double value;
        std::string expected;
    } cases[] = {
        // The precision counts decimals; 0 means 6. Trailing zeros and a bare point go.
        {0, 12.3456789, "12.345679"},
        {10, -1.32, "-1.32"},
        {0, 0.19999999999999996, "0.2"},
        {0, 1200, "1200"},
        {0, 0.0, "0"},
        {0, -0.0, "0"},
        // The estimate of the exponent is too high for some of these, and too low for the last.
        {0, 0.0625, "0.0625"},
        {0, 0.11, "0.11"},
        {0, 8, "8"},
        {0, 12, "12"},
        {0, 1.001e205, "1.001e+205"},
        // Fixed notation for −4 ≤ E ≤ p.
        {0, 1e-4, "0.0001"},
        {0, 1.2345678e-4, "0.000123"},
        {0, 1.2345678e-5, "1.234568e-05"},
        {0, 1234567.25, "1234567.25"},
        {0, 12345678, "1.234568e+07"},
        {10, 12345678, "12345678"},
        // Half up, where printf would go to the even digit.
        {2, 0.125, "0.13"},
        {3, -0.0625, "-0.063"},
        {1, 1250, "1.3e+03"},
        // A carry does not change the notation.
        {0, 9.9999996, "10"},
        {0, 9999999.9999996, "10000000"},
        {0, 9.9999999e-5, "1e-04"},
        {0, 1e-11, "1e-11"},
        {0, 1e-14, "1e-14"},
        // A value whose first digit lies behind the last place is not rounded.
        {2, 0.009, "0"},
        {2, 0.096, "0.1"},
        // The ends of the range.
        {0, limits::max(), "1.797693e+308"},
        {0, limits::denorm_min(), "4.940656e-324"},
        {limits::max_exponent, 0.5, "0.5"},
        {0, -limits::infinity(), "-inf"},
        {0, limits::quiet_NaN(), "nan"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(printed([&] { io::cout << io::setprecision(c.precision) << c.value; }),
                  c.expected);
}

TEST(Stream, TheLongestNumberFits) {
    const std::string text = printed([] {
        io::cout.precision(std::numeric_limits<int>::max());
        io::cout << -limits::max();
    });
    EXPECT_TRUE(text.starts_with("-17976931348623")) << text;
    EXPECT_EQ(text.size(), 310U);
}

TEST(Stream, AWidthServesOneInsertionAndFlagsStay) {
    const auto print = [] {
        io::cout << io::setw(5) << 1.5 << 2.5 << io::setw(3) << "a" << io::setw(2) << 'b' << -7;
        io::cout.setf(io::left | io::showpos);
        io::cout << '|' << io::setw(6) << io::setprecision(1) << 0.26 << io::setw(3) << 0.0;
        io::cout << io::setw(2) << -1.5 << 1e-7 << io::endl;
    };
    EXPECT_EQ(printed(print), "  1.52.5  a b-7|+0.3  0  -1.5+1e-07\n");
}

TEST(Stream, SharesItsOutputWithPrintfAndConvertsNoByte) {
    const auto print = [] {
        io::cout << "\xCC\036";
        io::printf("\xBA%d\n", 1);
        io::cout << Float(2) << '\xFF';
    };
    EXPECT_EQ(printed(print), "\xCC\036\xBA"
                              "1\n2\xFF");
}

} // namespace
