/*
 * Walks a format, copying the text between conversions and rendering each argument as its
 * conversion asks. The rounding of a real is left to snprintf, which is asked for at most 18
 * significant digits; places beyond them are filled with zeros. print checks neither the kinds nor
 * the number of arguments, so it relies on the format having been matched to them at compile time.
 */
#include "platform/printf.h"

#include "platform/console.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace io::detail {
namespace {

// With the digit before the point, 18 significant digits.
constexpr int most_decimals = 17;

// The value as the standard library rounds it to that many decimals, in the notation 'e' or 'f'.
Numeral numeral(double value, char notation, int decimals, bool plus) {
    Numeral text;
    const char* format = notation == 'e' ? (plus ? "%+.*e" : "%.*e") : (plus ? "%+.*f" : "%.*f");
    std::snprintf(text.data(), text.size(), format, decimals, value);
    return text;
}

void write_scientific(Field field, double value, int precision) {
    const int decimals = std::min(precision, most_decimals);
    const Numeral text = numeral(value, 'e', decimals, field.plus);
    const char* exponent = std::strchr(text.data(), 'e');
    // The extra zeros belong between the digits and the exponent: a precision of 20 gives 17
    // decimals, three zeros, then the exponent.
    write_field(field, {text.data(), exponent}, precision - decimals, exponent);
}

void write_fixed(Field field, double value, int precision) {
    // The usual case, too few digits to reach the limit, needs no look at the exponent.
    if (precision <= 10 && std::fabs(value) < 1e7)
        return write_field(field, numeral(value, 'f', precision, field.plus).data());

    Numeral text = numeral(value, 'e', most_decimals, field.plus);
    char* end = std::strchr(text.data(), 'e');
    // For 1234.5 the exponent is 3, which leaves 14 decimals; for 0.001 it is −3, which allows 20,
    // since leading zeros are not significant.
    const int significant_decimals = most_decimals - std::atoi(end + 1);

    if (significant_decimals > 0) {
        const int decimals = std::min(precision, significant_decimals);
        write_field(field, numeral(value, 'f', decimals, field.plus).data(), precision - decimals);
        return;
    }
    // All 18 digits stand before the point.
    end = std::remove(text.data(), end, '.');
    // An exponent of 20 makes significant_decimals −3, so the 18 digits get three zeros to fill
    // the 21 places before the point.
    end = std::fill_n(end, -significant_decimals, '0');
    if (precision > 0)
        *end++ = '.';
    write_field(field, {text.data(), end}, precision);
}

void write_real(const Conversion& c, double value) {
    // A * can bring in a negative precision, which counts as none given.
    const int precision = c.precision < 0 ? Conversion::default_precision : c.precision;
    if (!std::isfinite(value))
        write_non_finite(c.field, value);
    else if (c.scientific)
        write_scientific(c.field, value, precision);
    else
        write_fixed(c.field, value, precision);
}

} // namespace

void print(const char* format, const Argument* next) {
    while (const char* percent = std::strchr(format, '%')) {
        write({format, percent});
        format = percent + 1;

        Conversion c = parse(format);
        if (c.precision_is_argument)
            c.precision = (next++)->integer;
        const Argument& argument = *next++;

        if (c.kind == Kind::integer)
            write_integer(c.field, argument.integer);
        else if (c.kind == Kind::text)
            write_field(c.field, argument.text);
        else
            write_real(c, static_cast<double>(argument.real));
    }
    write(format);
}

} // namespace io::detail
