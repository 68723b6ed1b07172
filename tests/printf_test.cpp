/*
 * Checks formatted printing twice over. At compile time, fits is asked whether a format string
 * suits a list of argument types, for good and bad pairs. At run time, the tests call io::printf
 * inside a lambda, harness::printed returns what it wrote as a string, and this must equal the
 * expected text to the last character.
 */
#include "platform/platform.h"
#include "tests/harness/process.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using harness::printed;
using io::detail::fits;
using limits = std::numeric_limits<double>;

static_assert(fits<int, Double, Float, const char*>("%-3d %+8.2lf %0.9e %s"));
// The star takes an int of its own, ahead of the real it applies to.
static_assert(fits<int, Extended>("%-14.*f"));
// The types must match without conversion: a long does not pass for %d, nor an int for %f.
static_assert(!fits<Double>("%d") && !fits<int>("%f") && !fits<int>("%s") && !fits<long>("%d"));
// The counts must match too: no argument missing, none left over, and an int for the star.
static_assert(!fits<>("%d") && !fits<int>("") && !fits<Double, Double>("%.*f") && !fits<>("%.*f"));
static_assert(!fits<>("%") && !fits<int>("%x") && !fits<int>("%05d") && !fits<int>("%ld"));

// The ties use fractions that binary holds exactly: 739/256 is 2.88671875, whose seventh decimal 7
// is odd and goes up to 8, while 169/256 is 0.66015625, whose 2 is even and stays.
TEST(Printf, Reals) {
    const struct {
        io::Format<double> format;
        double value;
        std::string expected;
    } cases[] = {
        // Notations, flags and widths.
        {"%f", 2.59, "2.590000"},
        {"%e", -1234.5678, "-1.234568e+03"},
        {"%5.0e", 1e-5, "1e-05"},
        {"%+.3e", 24.76, "+2.476e+01"},
        {"%+.1f", 0, "+0.0"},
        {"%0.2lf", 2.4, "2.40"},
        {"%5.0f", 128, "  128"},
        {"%-10.6f|", -5.95, "-5.950000 |"},
        {"%2.1f", 148, "148.0"},
        // Ties go to the even digit.
        {"%.0f", 0.5, "0"},
        {"%.0f", 1.5, "2"},
        {"%.7f", 739.0 / 256, "2.8867188"},
        {"%.7f", -169.0 / 256, "-0.6601562"},
        {"%.1e", 0.125, "1.2e-01"},
        {"%.2e", 9.999, "1.00e+01"},
        // A negative value keeps its sign.
        {"%8.2f", -0.0, "   -0.00"},
        {"%.3f", -1e-9, "-0.000"},
        {"%.1e", -0.0, "-0.0e+00"},
        // Eighteen significant digits, the last of them rounded: 0.1 is 0.1000000000000000055511.
        {"%.18f", 0.1, "0.100000000000000006"},
        {"%.22f", 0.1, "0.1000000000000000060000"},
        {"%28.20e", 0.1, "  1.00000000000000006000e-01"},
        {"%.26f", 1e-7, "0.00000009999999999999999550"},
        {"%22.14f", 123456.789, " 123456.78900000000400"},
        {"%.1f", 0x1p57, "144115188075855872.0"},
        {"%.1f", -0x1p60, "-1152921504606846980.0"},
        {"%+.0f", 1e23, "+99999999999999991600000"},
        // The ends of the range.
        {"%.1f", limits::max(), "179769313486231571" + std::string(291, '0') + ".0"},
        {"%e", limits::denorm_min(), "4.940656e-324"},
        {"%.900f", limits::denorm_min(),
         "0." + std::string(323, '0') + "494065645841246544" + std::string(559, '0')},
        {"%.20f", 0, "0.00000000000000000000"},
        {"%6.20f", -limits::infinity(), "  -inf"},
        {"%+e", limits::infinity(), "+inf"},
        {"%-5f|", limits::quiet_NaN(), "nan  |"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(printed([&] { io::printf(c.format, c.value); }), c.expected) << c.format.text;
}

TEST(Printf, IntegersTextAndAPrecisionArgument) {
    EXPECT_EQ(printed([] { io::printf("%d|%3d|%-3d|%+d|%5s|%s", -12, 7, 7, 7, "ab", "50%"); }),
              "-12|  7|7  |+7|   ab|50%");
    // A precision of -1 counts as none, so 0.5 gets the usual six decimals. The closing %d shows
    // that the arguments still line up after two stars.
    EXPECT_EQ(printed([] { io::printf("%-7.*f|%.*f|%d", 3, 0.001, -1, 0.5, 4); }),
              "0.001  |0.500000|4");
}

// With 80 bits, 0.1L itself would print as 0.100000000000000000; the final 6 comes from the double
// nearest to 0.1.
TEST(Printf, RoundsAnArgumentToDouble) {
    EXPECT_EQ(printed([] { io::printf("%.18f %.10f", 0.1L, Float(0.05)); }),
              "0.100000000000000006 0.0500000007");
}

} // namespace
