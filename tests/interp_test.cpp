// What must hold of an interpolation polynomial, without the stored outputs.
#include "tests/harness/source.h"

#include <gtest/gtest.h>

#include <functional>

namespace bound {
#include "interp/interp_lagrange_bound.cpp"
}
namespace coef {
#include "interp/interp_lagrange_coef.cpp"
}
namespace float20 {
#include "interp/interp_newton_float20.cpp"
}
namespace forward {
#include "interp/interp_newton_forward.cpp"
}
namespace recursive {
#include "interp/interp_newton_recursive.cpp"
}
namespace table {
#include "interp/interp_newton_table.cpp"
}
namespace two {
#include "interp/interp_newton_two.cpp"
}

namespace {

TEST(Interpolation, ThePolynomialReproducesItsNodes) {
    // float20::Ln, forward::Newton and two::Newton are given nothing but x, so whatever else they
    // work from has to be set up before the loop calls them.
    float20::TablePR();
    forward::MatrixCreate();
    two::fill_tables();
    const Double nodes[] = {0, 0.5, 1, 1.5};
    const recursive::xy points[] = {{0, 0}, {0.5, 0}, {1, 0}, {1.5, 0}};

    // The tolerances allow the largest value some dozens of roundings.
    const struct {
        const char* name;
        // Both are called at the nodes first + i * step. For "table" these are 0, 4/7 and so on up
        // to 4, for "two" they run from -1 to 2, and for "float20" downward from 1.
        std::function<Extended(Double)> polynomial, function;
        Double first, step;
        int count;
        double tolerance;
    } cases[] = {
        {"bound", [&](Double x) { return bound::Lagrange(x, nodes, 4); }, bound::func, 0, 0.5, 4,
         1e-13},
        {"float20", float20::Ln, float20::My_func, 1, -float20::h, 14, 1e-5},
        {"forward", forward::Newton, forward::F, -2, 0.75, 5, 1e-13},
        {"recursive", [&](Double x) { return recursive::solve(x, points, 4); }, recursive::f, 0,
         0.5, 4, 1e-13},
        {"table", table::Ln, table::f, 0, 4.0 / 7, 8, 1e-13},
        {"two", two::Newton, two::func, -1, 3.0 / 7, 8, 1e-13},
    };
    for (const auto& c : cases) {
        for (int i = 0; i < c.count; ++i) {
            // The node is computed anew here. A step such as 4.0 / 7 is not exact, so x may miss
            // the program's own node by a rounding, which the tolerance has to cover.
            const Double x = c.first + i * c.step;
            EXPECT_LE(math::fabs(c.polynomial(x) - c.function(x)), c.tolerance)
                << c.name << ", node " << i;
        }
    }
}

TEST(Interpolation, DividedAndFiniteDifferencesGiveOnePolynomial) {
    two::fill_tables();
    // Only one polynomial of least degree passes through given nodes, so two ways to build it must
    // agree between the nodes too. None of these points is a node of the table above.
    for (const double x : {-0.96, -0.11, 0.5, 1.3, 1.9})
        EXPECT_LE(math::fabs(two::Newton(x) - two::I_IF(x)), 1e-13) << x;
}

TEST(Interpolation, TheBoundIsAtLeastTheErrorAndNotFarAbove) {
    // The sixth derivative is −sin x; averaged over these nodes it stays above 1/2 in magnitude.
    const Double nodes[] = {0.0, 0.4, 0.8, 1.3, 1.8, 2.0};
    // The points avoid the nodes, where the error is nothing but rounding and the ratio would mean
    // little.
    for (const double t : {0.12, 0.53, 0.98, 1.26, 1.83}) {
        const Extended error = math::fabs(bound::Lagrange(t, nodes, 6) - bound::func(t));
        EXPECT_GE(bound::koef(t, nodes, 6), error) << t;
        // The error is the product of the distances to the nodes, over 6!, times a sixth
        // derivative between 1/2 and 1 in magnitude. A bound that takes 1 for it is at most twice
        // too large.
        EXPECT_LE(bound::koef(t, nodes, 6), 2 * error) << t;
    }
}

TEST(CInter, ReproducesItsNodesAndCanBeBuiltAgain) {
    coef::CInter polynomial;
    polynomial.BuildLn(coef::X, coef::Y, 5);
    for (int i = 0; i < 5; ++i)
        EXPECT_LE(math::fabs(polynomial.GetLnVal(coef::X[i]) - coef::Y[i]), 1e-14) << i;

    const Double x[] = {1, 3}, y[] = {5, 9};
    polynomial.BuildLn(x, y, 2);
    // The line through (1, 5) and (3, 9) is 2x + 3, which is 23 at 10. Anything left over from the
    // five nodes before would change that.
    EXPECT_EQ(polynomial.GetLnVal(10), 23);

    EXPECT_THROW(polynomial.BuildLn(x, y, 1), std::invalid_argument);
    // The refused call must leave the former polynomial as it was.
    EXPECT_EQ(polynomial.GetLnVal(10), 23);
}

} // namespace
