// Reads printed tables and compares them. Lines and cells are counted from 1.
#pragma once

#include <string>
#include <vector>

namespace harness {

// Each line keeps its newline.
std::vector<std::string> lines(const std::string& text);

// The cells of a line stand between blanks, tabs, bars and equals signs.
std::vector<std::string> cells(const std::string& line);

struct Column {
    int first_line;
    int last_line;
    int cell;
    int spacing = 1; // lines from one row to the next
};

std::vector<long double> numbers(const std::string& text, Column column);

// A column that shows the last bit of the math library, which differs between processor makers.
// A cell of it may be off by 3e-19, or by one unit of its last digit, if it keeps its shape.
struct LooseColumn {
    Column column;
    bool drops_zeros = false; // as cout does, so that the number of decimals may vary
};

// Describes the first line that differs; empty if there is none.
std::string difference(const std::string& expected, const std::string& actual,
                       const std::vector<LooseColumn>& loose = {});

} // namespace harness
