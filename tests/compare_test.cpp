// The stored outputs are worth only as much as the comparison that reads them.
#include "tests/harness/compare.h"

#include <gtest/gtest.h>

namespace {

using harness::difference;

TEST(Compare, ShowsTheFirstLineThatDiffers) {
    EXPECT_EQ(difference("a\nb\nc\n", "a\nb\nc\n"), "");
    // The third lines differ too, but only the first difference is reported. The quoted form makes
    // the trailing blank visible.
    EXPECT_EQ(difference("a\nb\nc\n", "a\nb \nd\n"),
              "line 2\n  expected \"b\\n\"\n  actual   \"b \\n\"");
    // Lines keep their newline, so a missing one at the end of the text counts as a difference.
    EXPECT_NE(difference("a\n", "a"), "");
    EXPECT_NE(difference("a\n", "a\n\n"), "");
}

TEST(Compare, ALooseColumnForgivesTheLastBitAndNothingElse) {
    const struct {
        const char *expected, *actual;
        bool drops_zeros, same;
    } cases[] = {
        {"1 1.234e-05 7", "1 1.235e-05 7", false, true},
        {"1 1.234e-05 7", "1 1.236e-05 7", false, false},
        {"1 1.200e-17 7", "1 1.229e-17 7", false, true},
        {"1 1.200e-17 7", "1 1.231e-17 7", false, false},
        {"1 1.230e-05 7", "1 1.23e-05 7", false, false},
        {"1 1.23e-05 7", "1 1.229e-05 7", true, true},
        {"1 1.23e-05 7", "1 1.228e-05 7", true, false},
        {"1 1e-04 7", "1 0.0001 7", true, false},
        {"1 1.234e-05 7", "1 1.234e-05 8", false, false},
        {"1 1.234e-05 7", "1  1.235e-05 7", false, false},
        {"1 1.234e-05 7", "1", false, false},
        {"1 1.0\n2 1.0", "1 1.0\n2 1.1", false, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(difference(c.expected, c.actual, {{{1, 1, 2}, c.drops_zeros}}).empty(), c.same)
            << c.expected << " against " << c.actual;
}

} // namespace
