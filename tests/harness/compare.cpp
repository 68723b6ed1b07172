/*
 * Splits printed text into lines and cells and finds the first line in which two texts differ.
 * difference pairs the lines by number and accepts a pair if the two are equal or if one loose
 * column explains the mismatch. For that, same_but_for picks out the cell, close_enough judges its
 * shape and value, and the rest of the line must match to the character. cell_spans keeps
 * positions and not just text, so that a cell can be replaced where it stands.
 */
#include "tests/harness/compare.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace harness {
namespace {

constexpr auto npos = std::string::npos;

struct Span {
    std::size_t start;
    std::size_t length;
};

std::vector<Span> cell_spans(const std::string& line) {
    const char* separators = " \t|=\n";
    std::vector<Span> spans;
    for (auto start = line.find_first_not_of(separators); start != npos;) {
        // The last cell may run to the end of the line, where find_first_of gives npos.
        const auto end = std::min(line.find_first_of(separators, start), line.size());
        spans.push_back({start, end - start});
        start = line.find_first_not_of(separators, end);
    }
    return spans;
}

std::size_t mantissa_length(const std::string& cell) {
    return std::min(cell.find('e'), cell.size());
}

int decimals(const std::string& cell) {
    const auto point = cell.find('.');
    // For 1.234e-05 the mantissa has 5 characters and the point is at 1, which leaves 3 decimals.
    return point == npos ? 0 : static_cast<int>(mantissa_length(cell) - point - 1);
}

long double last_unit(const std::string& cell) {
    const auto e = cell.find('e');
    // 1.234e-05 has exponent -5 and 3 decimals, so its last unit is 10^-8.
    return std::pow(10.0L, (e == npos ? 0 : std::stoi(cell.substr(e + 1))) - decimals(cell));
}

// The cell with every digit as 0 and every sign as +.
std::string shape(std::string cell, bool drops_zeros) {
    // Without its decimals 1.23e-05 becomes 0e+00, like 1.229e-05. The digits before the point and
    // the exponent still count, so 1e-04 and 0.0001 stay different.
    if (const auto point = cell.find('.'); drops_zeros && point != npos)
        cell.erase(point, mantissa_length(cell) - point);
    for (char& c : cell)
        c = c >= '0' && c <= '9' ? '0' : c == '-' ? '+' : c;
    return cell;
}

bool close_enough(const std::string& expected, const std::string& actual, bool drops_zeros) {
    if (shape(expected, drops_zeros) != shape(actual, drops_zeros))
        return false;
    // With decimals of different length the finer unit decides: 1.23e-05 and 1.229e-05 may be 1e-8
    // apart, not 1e-7.
    const long double unit = std::min(last_unit(expected), last_unit(actual));
    const long double slack = 1.001L; // a decimal unit is not exact in binary
    return std::fabs(std::stold(expected) - std::stold(actual)) <= std::max(3e-19L, unit * slack);
}

bool same_but_for(const LooseColumn& loose, const std::string& expected, std::string actual) {
    const auto wanted = cell_spans(expected), got = cell_spans(actual);
    const std::size_t i = loose.column.cell - 1;
    if (i >= wanted.size() || i >= got.size())
        return false;
    const std::string cell = expected.substr(wanted[i].start, wanted[i].length);
    // With the expected cell put in its place, the actual line must equal the expected one. Blanks
    // and other cells are thus compared exactly, and a line with two cells off is not excused,
    // since each loose column is tried alone.
    return close_enough(cell, actual.substr(got[i].start, got[i].length), loose.drops_zeros) &&
           actual.replace(got[i].start, got[i].length, cell) == expected;
}

} // namespace

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> all;
    for (std::size_t start = 0; start < text.size(); start += all.back().size())
        all.push_back(
            text.substr(start, std::min(text.find('\n', start), text.size()) + 1 - start));
    return all;
}

std::vector<std::string> cells(const std::string& line) {
    std::vector<std::string> all;
    for (const Span& span : cell_spans(line))
        all.push_back(line.substr(span.start, span.length));
    return all;
}

std::vector<long double> numbers(const std::string& text, Column column) {
    const auto all = lines(text);
    std::vector<long double> values;
    // A line or cell that is not there makes at() throw. The spacing must be positive, or the loop
    // would not end.
    for (int line = column.first_line; line <= column.last_line; line += column.spacing)
        values.push_back(std::stold(cells(all.at(line - 1)).at(column.cell - 1)));
    return values;
}

std::string difference(const std::string& expected, const std::string& actual,
                       const std::vector<LooseColumn>& loose) {
    auto wanted = lines(expected), got = lines(actual);
    // The shorter text is filled up with empty strings. A real line has at least its newline, so a
    // missing line differs from it.
    wanted.resize(std::max(wanted.size(), got.size()));
    got.resize(wanted.size());

    for (int line = 1; line <= std::ssize(wanted); ++line) {
        const std::string &a = wanted[line - 1], &b = got[line - 1];
        const auto excuses = [&](const LooseColumn& c) {
            return line >= c.column.first_line && line <= c.column.last_line &&
                   same_but_for(c, a, b);
        };
        if (a != b && std::ranges::none_of(loose, excuses))
            return "line " + std::to_string(line) + "\n  expected " + testing::PrintToString(a) +
                   "\n  actual   " + testing::PrintToString(b);
    }
    return "";
}

} // namespace harness
