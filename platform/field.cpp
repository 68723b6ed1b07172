/*
 * Turns integers, infinities and NaNs into text and pads any text to the width of its field,
 * sending everything out through write.
 */
#include "platform/field.h"

#include "platform/console.h"

#include <cmath>
#include <cstdio>

namespace io::detail {
namespace {

void repeat(std::string_view text, long long count) {
    for (; count > 0; --count)
        write(text);
}

} // namespace

void write_field(Field field, std::string_view text, int zeros, std::string_view suffix) {
    // Starting from 0LL makes the sum a long long, so a large width or zero count cannot overflow
    // an int. A negative result means the text is wider than the field, and repeat then writes
    // nothing.
    const long long blanks = 0LL + field.width - zeros - std::ssize(text) - std::ssize(suffix);
    repeat(" ", field.left ? 0 : blanks);
    write(text);
    repeat("0", zeros);
    write(suffix);
    repeat(" ", field.left ? blanks : 0);
}

void write_integer(Field field, int value) {
    Numeral text;
    std::snprintf(text.data(), text.size(), field.plus ? "%+d" : "%d", value);
    write_field(field, text.data());
}

void write_non_finite(Field field, long double value) {
    const char* infinity = value < 0 ? "-inf" : field.plus ? "+inf" : "inf";
    write_field(field, std::isnan(value) ? "nan" : infinity);
}

} // namespace io::detail
