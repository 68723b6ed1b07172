/*
 * Checks how Double, Float and Extended round, and how the platform's math functions take and
 * return them. The expected values are mostly powers of two or long decimals, chosen so that one
 * rounding too many or too few changes the result. The comparisons are made in Extended, since
 * Double would hide the low bits. Tests that depend on a 64-bit mantissa skip themselves where
 * long double has another format.
 */
#include "platform/platform.h"
#include "tests/harness/precision.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// Extended in, so that a comparison sees every bit.
void expect_same(Extended actual, Extended expected) { EXPECT_EQ(actual, expected); }

TEST(Arithmetic, ExpressionsKeep64BitsAndStoresKeep53) {
    SKIP_WITHOUT_80_BITS();
    const Double one = 1;
    expect_same(one + 0x1p-63 - one, 0x1p-63);
    // 1 + 2^-64 lies halfway between 1 and 1 + 2^-63 and goes to the even 1, so nothing is left.
    expect_same(one + 0x1p-64 - one, 0);

    const Double stored = one + 0x1p-63;
    expect_same(stored, 1);
}

TEST(Arithmetic, AStoreRoundsToNearestEven) {
    // 1 + 2^-53 is a tie between 1 and 1 + 2^-52, and 1 + 3 * 2^-53 a tie between 1 + 2^-52 and 1
    // + 2^-51. The even neighbour is below in the first case and above in the second.
    const struct {
        Extended stored, expected;
    } cases[] = {
        {Double(1 + 0x1p-53L), 1},    {Double(1 + 0x3p-53L), 1 + 0x1p-51},
        {Float(1 + 0x1p-24), 1},      {Float(1 + 0x3p-24), 1 + 0x1p-22},
        {Float(Double(0.05)), 0.05F}, {Double(Float(0.05)), 0.05F},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.stored, c.expected) << "case " << &c - cases;
}

TEST(Arithmetic, CompoundAssignmentDoesNotRoundItsOperand) {
    SKIP_WITHOUT_80_BITS();
    Double x = -1;
    // Rounded to 53 bits first, the operand would be 1 and the sum 0.
    x += 1 + 0x1p-60L;
    expect_same(x, 0x1p-60);

    Float y = 1;
    y -= 1 + 0x1p-60L;
    expect_same(y, -0x1p-60);
}

TEST(Math, ArgumentsAreRoundedAndResultsAreNot) {
    SKIP_WITHOUT_80_BITS();
    // The values at the double 0.7. Those at the extended 0.7 are at least 2e-17 away.
    const struct {
        Extended (*function)(Double);
        Extended expected;
    } cases[] = {
        {math::sin, 0.6442176872376910197068L},    {math::cos, 0.7648421872844884548649L},
        {math::exp, 2.0137527074704764321960L},    {math::log, -0.3566749439387324423540L},
        {math::log10, -0.1549019599857431968400L}, {math::sqrt, 0.8366600265340755214388L},
        {math::fabs, 0.6999999999999999555911L},
    };
    for (const auto& c : cases)
        EXPECT_LE(std::fabs(c.function(0.7L) - c.expected), 3e-19L) << "case " << &c - cases;
}

TEST(Math, PowersOfTenAreTheNearestDoubles) {
    SKIP_WITHOUT_80_BITS();
    for (int k = 1; k <= 30; ++k)
        expect_same(Double(math::pow(10, -k)), std::stod("1e-" + std::to_string(k)));
}

TEST(Math, PowSquaresRepeatedlyBelow4096) {
    const Double x = -1.001;
    Extended square = x;
    // Eleven squarings, for n = 2 to 2048, rounded in the same places as those expected of pow, so
    // the results must agree to the last bit.
    for (int n = 2; n < 4096; n *= 2) {
        square *= square;
        expect_same(math::pow(x, n), square);
        expect_same(math::pow(x, -n), 1 / square);
    }
    expect_same(math::pow(x, 3), x * (x * x));
    expect_same(math::pow(x, 0), 1);
    expect_same(math::pow(16, 0.75), 8);
    // Twelve squarings would be some hundred units in the last place away.
    EXPECT_LE(std::fabs(math::pow(x, 4096) / std::pow(Extended(x), 4096.0L) - 1),
              2 * std::numeric_limits<Extended>::epsilon());
}

TEST(Math, ModfSplitsTowardZero) {
    Double integer;
    // Rounding down instead would give -8 and 0.25.
    expect_same(math::modf(-7.75, &integer), -0.75);
    expect_same(integer, -7);
}

} // namespace
