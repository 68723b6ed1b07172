// The branches of the series programs that their own data never reach.
#include "series/my_sin.cpp"
#include "tests/harness/compare.h"
#include "tests/harness/process.h"
#include "tests/harness/source.h"

#include <gtest/gtest.h>

#include <cmath>

namespace series_exp {
#include "series/series_exp.cpp"
}
namespace series_ln_halving {
#include "series/series_ln_halving.cpp"
}
namespace series_ln_pow2 {
#include "series/series_ln_pow2.cpp"
}
namespace series_sin_tasks {
#include "series/series_sin_tasks.cpp"
}

namespace {

// 0.7854 is about π/4, so the 20 steps run from -7.54 to 7.38, more than a full turn on either
// side of zero. The added 0.4 keeps x well inside its octant, away from the borders.
TEST(MySin, AgreesWithTheLibraryInEveryOctant) {
    // Each subtraction of the double π costs about 1e-16.
    for (int octant = -10; octant < 10; ++octant) {
        const double x = (octant + 0.4) * 0.7854;
        const result t = MySin(x, 1e-17, 0);
        EXPECT_NEAR(static_cast<double>(t.res), std::sin(x), 1e-15) << x;
        EXPECT_LE(math::fabs(t.AbsT), 1e-15) << x;
    }
}

// At zero the first term is already the exact sine, so the count, the rest and the error must be
// exactly 0, with no tolerance.
TEST(MySin, AddsNoTermAtZero) {
    const result t = MySin(0, 0, 0);
    EXPECT_EQ(t.N, 0);
    EXPECT_TRUE(t.res == 0 && t.Rn == 0 && t.AbsT == 0);
}

// For x = -0.5 the series is -0.5 + 0.125/6 - 0.03125/120. N counts the terms after the first, so
// N = 1 puts two terms into res, and Rn holds the third, which is not added.
TEST(MySin, CountModeAddsOneTermMoreWhateverTheirSize) {
    const result t = MySin(-0.5, 1, 1);
    EXPECT_EQ(t.N, 1);
    EXPECT_DOUBLE_EQ(static_cast<double>(t.res), -(0.5 - 0.125 / 6));
    EXPECT_DOUBLE_EQ(static_cast<double>(t.Rn), -0.03125 / 120);
}

TEST(Series, PowersOfE) {
    for (const int n : {-1, 0, 1, 3})
        EXPECT_DOUBLE_EQ(static_cast<double>(series_exp::power_of_e(n)), std::exp(n)) << n;
}

// Calls the table functions directly and reads their printed text back: column 1 of five
// successive rows is the accuracy asked for, column 3 the error reached, which must be smaller.
// For Zadan1 these are rows 3 to 7.
TEST(Series, OtherArgumentsMeetEveryAccuracy) {
    const struct {
        int (*table)(Double x);
        int first_row;
        std::vector<double> arguments;
    } cases[] = {
        // Below 1, where nothing is halved, and powers of two.
        {series_ln_pow2::Zadan1, 3, {0.7, 1, 8}},
        {series_ln_halving::task1, 8, {0.7, 1, 8}},
        // Zero, π/4, the other quadrants and beyond 2π.
        {series_sin_tasks::Task_1, 6, {0, 0.7853981633974483, 2, 3, 4, 5, 7}},
    };
    for (const auto& c : cases) {
        for (const double x : c.arguments) {
            const std::string text = harness::printed([&] { c.table(x); });
            const auto eps = harness::numbers(text, {c.first_row, c.first_row + 4, 1});
            const auto error = harness::numbers(text, {c.first_row, c.first_row + 4, 3});
            // Both columns must yield five numbers, as the rows are indexed without a check of the
            // size.
            for (int row = 0; row < 5; ++row)
                EXPECT_LT(error[row], eps[row]) << "at " << x << ":\n" << text;
        }
    }
}

} // namespace
