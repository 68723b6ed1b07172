// Every program's whole output and status against tests/expected/<name>.txt.
#include "tests/harness/compare.h"
#include "tests/harness/precision.h"
#include "tests/harness/process.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>

namespace {

// The error columns and residuals: {first line, last line, cell}, and true if cout prints them.
const std::map<std::string, std::vector<harness::LooseColumn>> loose_columns = {
    {"series_exp", {{{5, 9, 3}, true}, {{14, 19, 2}, true}}},
    {"series_ln_halving", {{{8, 12, 3}}, {{24, 30, 2}}}},
    {"series_ln_pow2", {{{3, 7, 3}}, {{12, 18, 2}}}},
    {"series_sin_result", {{{1, 5, 3}}, {{10, 16, 2}}}},
    {"series_sin_result2", {{{1, 5, 3}}, {{10, 15, 2}}}},
    {"series_sin_tasks", {{{6, 10, 3}}, {{19, 24, 2}}}},
    {"roots_bisect_chord",
     {{{5, 10, 3}, true}, {{15, 20, 3}, true}, {{25, 30, 3}, true}, {{35, 40, 3}, true}}},
};

// These print other last digits or step counts with a long double of 64 or 128 bits.
const std::set<std::string> need_80_bits = {
    "interp_newton_table", "linsys_iter_pivot_d",  "linsys_single_seidel2",
    "roots_bisect_chord",  "roots_fixpoint_root4", "roots_fixpoint_sqrt",
    "series_exp",          "series_ln_halving",    "series_ln_pow2",
    "series_sin_fixed",    "series_sin_result",    "series_sin_result2",
    "series_sin_tasks",
};

// Splits PROGRAMS, a string of names parted by white space; the default-made iterator marks the
// end of the stream. The set drops duplicates, since GoogleTest refuses two tests of the same name
// in one suite.
std::set<std::string> built_programs() {
    std::istringstream names(PROGRAMS);
    return {std::istream_iterator<std::string>(names), {}};
}

class Output : public testing::TestWithParam<std::string> {};

TEST_P(Output, IsAsStored) {
    const std::string& name = GetParam();
    // Binary mode keeps the stored line ends as they are, so a \r\n is not turned into \n before
    // the comparison.
    std::ifstream file(EXPECTED_DIR "/" + name + ".txt", std::ios::binary);
    ASSERT_TRUE(file) << name << " has no stored output in " EXPECTED_DIR;
    std::ostringstream stored;
    stored << file.rdbuf();

    // Runs before the check for 80 bits, so the program is executed even where its digits are not
    // compared.
    const std::string output = harness::output_of(name);
    if (need_80_bits.contains(name)) {
        SKIP_WITHOUT_80_BITS();
    }

    std::vector<harness::LooseColumn> loose;
    // at would throw for a name without an entry; such a program keeps an empty list.
    if (loose_columns.contains(name))
        loose = loose_columns.at(name);
    const std::string difference = harness::difference(stored.str(), output, loose);
    EXPECT_TRUE(difference.empty()) << difference;
}

INSTANTIATE_TEST_SUITE_P(Programs, Output, testing::ValuesIn(built_programs()),
                         [](const auto& test) { return test.param; });

// Looks from the files to the programs: the suite above starts from the built names, so it cannot
// notice a program that is gone while its file remains. The stem of series_exp.txt is series_exp.
TEST(Programs, NoneHasDroppedOutOfTheBuild) {
    for (const auto& stored : std::filesystem::directory_iterator(EXPECTED_DIR))
        EXPECT_TRUE(built_programs().contains(stored.path().stem())) << stored.path();
}

} // namespace
