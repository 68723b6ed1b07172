// The printed solutions against the exact ones, and matrices that the programs do not carry.
#include "tests/harness/compare.h"
#include "tests/harness/process.h"
#include "tests/harness/source.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace pivot_seidel {
#include "linsys/linsys_pivot_seidel.cpp"
}
namespace single_jacobi30 {
#include "linsys/linsys_single_jacobi30.cpp"
}

namespace {

// The four numbers that follow an equals sign each, from the given line on and past `skip` others.
std::array<double, 4> solution(const std::string& text, int line, int skip = 0) {
    const auto lines = harness::lines(text);
    std::size_t at = 0;
    // Adds up the lengths of the lines before the wanted one, newlines included, to get its offset
    // in the text. at() throws if the text has fewer lines.
    for (int i = 0; i < line - 1; ++i)
        at += lines.at(i).size();

    std::array<double, 4> x{};
    // While i is negative the numbers to be skipped land in x[0], and the one for i = 0 then
    // overwrites them. With skip = 4 the fifth number is the first that stays.
    for (int i = -skip; i < 4; ++i) {
        at = text.find('=', at) + 1;
        x[std::max(i, 0)] = std::stod(text.substr(at));
    }
    return x;
}

TEST(LinearSystems, SolutionsAreCloseToTheExactOnes) {
    const struct {
        const char* program;
        // The line on which the first of the four numbers stands; the others may follow on later
        // lines.
        int line;
        std::array<double, 4> exact;
        // A tolerance of 0 asks that the printed number, read back, equals the exact one.
        double tolerance; // 0 where the error is too small to be printed
        int skip = 0;
    } cases[] = {
        {"linsys_iter_pivot", 7, {1, 2, 0, 1}, 0},
        {"linsys_iter_pivot", 14, {1, 2, 0, 1}, 0},
        {"linsys_iter_pivot_d", 7, {3, 1, 0, 6}, 0.07},
        {"linsys_iter_pivot_d", 14, {3, 1, 0, 6}, 1e-12},
        {"linsys_pivot_seidel", 10, {0, 5, 5, 1}, 0},
        {"linsys_pivot_seidel", 17, {0, 5, 5, 1}, 1e-4},
        {"linsys_single_jacobi", 2, {4, 1, 3, 3}, 0},
        {"linsys_single_jacobi", 9, {4, 1, 3, 3}, 0},
        {"linsys_single_jacobi30", 1, {1, 1, 6, 4}, 0}, // from X4 down
        {"linsys_single_jacobi30", 17, {4, 6, 1, 1}, 0},
        {"linsys_single_seidel", 9, {5, 6, 3, 6}, 0},
        {"linsys_single_seidel", 11, {5, 6, 3, 6}, 0.0011},
        {"linsys_single_seidel2", 8, {4, 6, 1, 6}, 0},
        {"linsys_single_seidel2", 8, {4, 6, 1, 6}, 0.17, 4},
    };
    for (const auto& c : cases) {
        const auto x = solution(harness::output_of(c.program), c.line, c.skip);
        for (int i = 0; i < 4; ++i)
            EXPECT_NEAR(x[i], c.exact[i], c.tolerance) << c.program << ", line " << c.line;
    }
}

TEST(MainElement, SolvesARegularSystemWhoseColumnOffersZeroAndNegatives) {
    // The last column is the right-hand side. The first column offers 0, -2, -1 and 0, so a search
    // for the largest signed value would settle on a zero pivot; it has to go by magnitude.
    Double a[4][5] = {{0, 1, 0, 0, 2}, {-2, 0, 1, 0, 1}, {-1, 0, 0, 1, 3}, {0, 0, 1, 2, 11}};
    const std::string text = harness::printed([&] { pivot_seidel::main_element(a); });
    EXPECT_EQ(solution(text, 1), (std::array<double, 4>{1, 2, 3, 4}));
}

TEST(MainElement, TakesTheLaterOfEqualRows) {
    // 2 and -2 are equal in magnitude. The second row divided by -2 begins 1, -3, while the first
    // divided by 2 would begin 1, 1.
    Double a[4][5] = {{2, 2, 0, 0, 0}, {-2, 6, 0, 0, 0}, {0, 0, 1, 0, 0}, {0, 0, 0, 1, 0}};
    const std::string text = harness::printed([&] {
        pivot_seidel::main_element(a);
        // Printed by the child, because its changes to the matrix do not reach the test's own
        // copy.
        io::printf("the first row is now %.0f %.0f", a[0][0], a[0][1]);
    });
    EXPECT_TRUE(text.ends_with("now 1 -3")) << text;
}

TEST(MainElement, ASingularMatrixGetsTheMessageOneWaitAndStatus1) {
    // The second row is twice the first, right-hand side included.
    Double a[4][5] = {{1, 2, 0, 0, 3}, {2, 4, 0, 0, 6}, {0, 0, 1, 0, 1}, {0, 0, 0, 1, 1}};
    const auto solve = [&] {
        pivot_seidel::main_element(a);
        // main_element has to end the process itself: if it returned, the status would be 0.
        return 0;
    };
    const harness::Result result = harness::run(solve, "\n\n");
    EXPECT_EQ(result.output, "\n\n Matrica vurozhdennaja, reshenie ne imeet smusla");
    // Two newlines are offered, so a second wait would show as 2 bytes.
    EXPECT_EQ(result.bytes_read, 1);
    EXPECT_EQ(result.status, 1);
}

TEST(Eddel, AZeroPivotGetsTheMessageNoSolutionAndStatus1) {
    // The matrix is changed in the child only, so other tests still find the program's own values.
    const harness::Result result = harness::run([] {
        // The first two rows then begin 1, 2 and 17, 34, which makes the second pivot 0.
        single_jacobi30::MAS[0][0] = 1;
        single_jacobi30::MAS[1][1] = 34;
        return single_jacobi30::main();
    });

    const std::string usual = harness::output_of("linsys_single_jacobi30");
    // The later part of an ordinary run must follow unchanged, for the zero pivot may cost only
    // the first solution. If the usual output lacks this beginning, substr throws.
    const std::string iteration = usual.substr(usual.find("\n    1.00    0.33"));
    EXPECT_EQ(result.output, "Matrica vyrogdena\n\n"
                             "    1.00    2.00    8.00    3.00   35.00\n"
                             "    0.00    0.00 -123.00  -31.00 -188.00\n"
                             "    0.00    3.00    7.00    3.00   28.00\n"
                             "    0.00  -28.00 -108.00  -32.00 -436.00\n" +
                                 iteration);
    EXPECT_EQ(result.status, 1);
}

} // namespace
