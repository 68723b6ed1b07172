// What printf and cout share: a text padded to a width.
#pragma once

#include <array>
#include <string_view>

namespace io::detail {

struct Field {
    int width = 0;
    bool left = false; // pad on the right
    bool plus = false; // sign the positive numbers too
};

// Room for the longest double in fixed notation, up to its last significant digit.
using Numeral = std::array<char, 400>;

// Writes text, that many zeros and the suffix as one field. The zeros go by count because a
// precision can ask for any number of them.
void write_field(Field field, std::string_view text, int zeros = 0, std::string_view suffix = "");

void write_integer(Field field, int value);

// Writes "inf" or "nan".
void write_non_finite(Field field, long double value);

} // namespace io::detail
