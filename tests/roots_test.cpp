// The printed roots against the true ones, without the stored outputs.
#include "tests/harness/compare.h"
#include "tests/harness/process.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using harness::numbers;
using harness::output_of;

TEST(Roots, LieWithinTheirTolerances) {
    // Of a column whose stop test is no bound on its error, only the last row is held.
    const struct {
        const char* program;
        harness::Column column;
        double root;
        double eps;      // of the first row; it falls tenfold from row to row
        double rounding; // half a unit of the last printed digit
    } cases[] = {
        {"roots_bisect_chord", {10, 10, 2}, -1.324834620735, 1e-6, 5e-11},
        {"roots_bisect_chord", {15, 20, 2}, -1.324834620735, 0.1, 5e-11},
        {"roots_bisect_chord", {25, 30, 2}, -0.675762243958, 0.1, 5e-11},
        {"roots_bisect_chord", {35, 40, 2}, -0.675762243958, 0.1, 5e-11},
        {"roots_bisect_chord_m1", {8, 8, 3}, 2.883723962608, 1e-7, 5e-8},
        {"roots_bisect_chord_m1", {12, 17, 3}, 2.883723962608, 0.01, 5e-8},
        {"roots_bisect_newton", {3, 9, 2}, -0.660726816219, 0.1, 5e-8},
        {"roots_bisect_newton", {13, 19, 2}, -0.660726816219, 0.1, 5e-8},
        {"roots_bisect_newton", {28, 28, 2}, -1.989046152938, 1e-7, 5e-8},
        {"roots_bisect_newton", {32, 38, 2}, -1.989046152938, 0.1, 5e-8},
        {"roots_chord_newton", {7, 12, 2}, -1.936686568464, 0.01, 5e-7},
        {"roots_chord_newton", {7, 12, 3}, -0.501451421987, 0.01, 5e-8},
        {"roots_chord_newton", {7, 12, 4}, 0.432111070253, 0.01, 5e-8},
        {"roots_chord_newton", {19, 24, 2}, -1.936686568464, 0.01, 5e-7},
        {"roots_chord_newton", {19, 24, 3}, -0.501451421987, 0.01, 5e-8},
        {"roots_chord_newton", {19, 24, 4}, 0.432111070253, 0.01, 5e-8},
        {"roots_combined", {9, 9, 2}, 1.086890193710, 1e-6, 5e-7},
        {"roots_combined", {13, 18, 2}, 2.307924008867, 0.1, 5e-7},
        {"roots_combined", {22, 27, 2}, 6.388988818490, 0.1, 5e-7},
        {"roots_fixpoint_exp", {7, 13, 3}, 0.205033854322, 0.1, 5e-12},
        {"roots_fixpoint_recip", {4, 10, 3}, 0.009999999900, 0.1, 5e-14},
        {"roots_fixpoint_root4", {4, 10, 3}, 2.430111782675, 0.1, 5e-11},
        {"roots_fixpoint_sqrt", {4, 10, 3}, 0.636732650805, 0.1, 5e-12},
        {"roots_newton_chord_steps", {9, 9, 3}, -0.645222105812, 2e-6, 5e-8},
        {"roots_newton_chord_steps", {9, 9, 4}, -0.645222105812, 1e-6, 5e-8},
        {"roots_newton_chord_steps", {16, 16, 3}, 1.276897104460, 1e-7, 5e-7},
        {"roots_newton_chord_steps", {16, 16, 4}, 1.276897104460, 1e-7, 5e-7},
        {"roots_variant17", {5, 25, 4, 4}, -3.150573829126, 0.01, 5e-11},
        {"roots_variant17", {6, 26, 4, 4}, -3.150573829126, 0.01, 5e-11},
    };
    for (const auto& c : cases) {
        double eps = c.eps;
        for (const long double x : numbers(output_of(c.program), c.column)) {
            EXPECT_LE(std::fabs(x - c.root), eps + c.rounding)
                << c.program << " prints " << x << " for eps = " << eps;
            eps /= 10;
        }
    }
}

TEST(Roots, FixpointSqrtRunsEachLabelledStartPointToTheEnd) {
    const std::string text = output_of("roots_fixpoint_sqrt");
    const auto starts = numbers(text, {14, 30, 1}), steps = numbers(text, {14, 30, 2});
    for (int row = 0; row < 17; ++row) {
        const long double x0 = 0.3L + row * 0.03L;
        EXPECT_LT(std::fabs(starts[row] - x0), 1e-9) << "row " << row;

        // |φ′| = 0.6315 at the root tells how many steps bring the error down to a double's last
        // place. The final few depend on rounding.
        const long double needed = std::log(1e-16 / std::fabs(x0 - 0.63673)) / std::log(0.6315);
        EXPECT_LT(std::fabs(steps[row] - needed), 4) << "row " << row;
    }
}

} // namespace
