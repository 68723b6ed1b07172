// What a stored output cannot show: where each program clears the screen, and how it waits.
#include "tests/harness/compare.h"
#include "tests/harness/terminal.h"

#include <gtest/gtest.h>

namespace {

enum Start { keeps, clears };
enum Wait { none, key, line };

// What one program is expected to do on a terminal. With first_wait_after empty there is one page,
// begun as start says; otherwise a second page follows, begun as restart says, and wait holds for
// both.
struct Program {
    std::string name;
    Start start;
    Wait wait;
    std::string first_wait_after{}; // for a program that also waits between its tables
    Start restart = keeps;
};

const Program programs[] = {
    {"series_exp", clears, none},
    {"series_ln_halving", clears, key},
    {"series_ln_pow2", clears, key},
    {"series_sin_fixed", keeps, line},
    {"series_sin_result", keeps, none},
    {"series_sin_result2", keeps, none},
    {"series_sin_tasks", keeps, line},
    {"roots_bisect_chord", keeps, none},
    {"roots_bisect_chord_m1", keeps, line},
    {"roots_bisect_newton", clears, key, "-0.5000000      2 \n", clears},
    {"roots_chord_newton", clears, key},
    {"roots_combined", clears, line},
    {"roots_fixpoint_exp", clears, key},
    {"roots_fixpoint_recip", keeps, key},
    {"roots_fixpoint_root4", clears, key},
    {"roots_fixpoint_sqrt", keeps, key},
    {"roots_newton_chord_steps", keeps, none},
    {"roots_variant17", clears, line},
    {"linsys_iter_pivot", clears, line},
    {"linsys_iter_pivot_d", keeps, line},
    {"linsys_pivot_seidel", clears, line},
    {"linsys_single_jacobi", clears, key},
    {"linsys_single_jacobi30", clears, none},
    {"linsys_single_seidel", clears, line, "x[4]=6  "},
    {"linsys_single_seidel2", keeps, line, "x4=6"},
    {"interp_lagrange9", clears, key},
    {"interp_lagrange_bound", clears, line},
    {"interp_lagrange_coef", keeps, line},
    {"interp_newton_backward", keeps, line},
    {"interp_newton_float20", clears, key},
    {"interp_newton_forward", keeps, key},
    {"interp_newton_recursive", keeps, key},
    {"interp_newton_table", clears, key},
    {"interp_newton_two", clears, key},
};

// GoogleTest builds a new fixture for each program, so every test has its own terminal and an
// empty expected text.
class Screen : public testing::TestWithParam<Program> {
protected:
    // Adds one page to the expected screen, checks that it is shown, then answers the wait, if
    // there is one, so that the program can go on. A failed ASSERT leaves this function but not
    // the test that called it.
    void expect_page(Start start, const std::string& text) {
        if (start == clears)
            expected += harness::clear_screen;
        // The terminal shows a line end as \r\n, while the text from output_of has a bare \n.
        for (const char c : text)
            expected += c == '\n' ? "\r\n" : std::string(1, c);
        // Checked before anything is typed, so a program that waits ahead of its last line fails
        // here.
        ASSERT_TRUE(terminal.shows(expected)) << harness::difference(expected, terminal.screen());

        if (GetParam().wait == key) {
            // The x adds nothing to expected: a program that reads a single key must not echo it.
            ASSERT_TRUE(terminal.waits_for_key());
            terminal.type("x");
        } else if (GetParam().wait == line) {
            ASSERT_TRUE(terminal.waits_for_line());
            terminal.type("\r");
            expected += "\r\n"; // the echo
        }
    }

    harness::Terminal terminal{harness::program(GetParam().name)};
    // Grows from page to page and is never reset, because it is compared with the whole screen
    // since the start.
    std::string expected;
};

TEST_P(Screen, ClearsAndWaits) {
    const Program& program = GetParam();
    // A separate run supplies the text, so what is tested here is the clearing and waiting around
    // it.
    const std::string text = harness::output_of(program.name);

    if (program.first_wait_after.empty()) {
        expect_page(program.start, text);
    } else {
        // The split falls just behind the last occurrence of the marker, which must therefore be
        // in the text and not come again on the second page. A marker of 4 characters found at 100
        // splits at 104.
        const auto split = text.rfind(program.first_wait_after) + program.first_wait_after.size();
        expect_page(program.start, text.substr(0, split));
        expect_page(program.restart, text.substr(split));
    }
    EXPECT_EQ(terminal.status(), 0);
    // Compared once more after the last wait was answered, to catch output that follows it.
    EXPECT_EQ(harness::difference(expected, terminal.screen()), "");
}

INSTANTIATE_TEST_SUITE_P(Programs, Screen, testing::ValuesIn(programs),
                         [](const auto& test) { return test.param.name; });

} // namespace
