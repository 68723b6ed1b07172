#include "platform/stream.h"

#include "platform/console.h"
#include "platform/math.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

namespace io {
namespace {

using detail::Field;
using detail::Numeral;

// The significant digits of a number, without trailing zeros; the first stands for 10^exponent.
struct Decimal {
    std::array<char, 32> digits{'0'};
    int count = 1;
    int exponent = 0;
};

// x·10^n, as x·2^n·5^n: the rounding is the same, and the power stays within a double's range.
Extended shifted(Extended x, int n) {
    return n >= 0 ? ldexpl(x, n) * math::pow(5, n) : ldexpl(x, n) / math::pow(5, -n);
}

// The E with 10^E ≤ x < 10^(E+1). The estimate, with 2466/8192 for lg 2, is off by one at most.
int decimal_exponent(Extended x) {
    int e2 = 0;
    frexpl(x, &e2);
    const int estimate = (e2 * 2466) >> 13; // the floor, also of a negative quotient
    const Extended mantissa = shifted(x, -estimate);
    return mantissa < 1 ? estimate - 1 : mantissa < 10 ? estimate : estimate + 1;
}

// Keeps k digits of x behind the first, by adding half a unit of the last and truncating. The half
// is a double and not exact, so an exact tie can fall short: 1.0078125 is 1.007812 for k = 6.
Decimal rounded(Extended x, int exponent, int k) {
    constexpr int most_digits = 20;
    if (k < 0)
        return {};

    Extended mantissa = shifted(x, -exponent);
    if (k <= most_digits) {
        const Double half_unit = math::pow(10, -k) / 2;
        mantissa += half_unit;
    }
    k = std::min(k, most_digits);

    Decimal d;
    d.count =
        std::snprintf(d.digits.data(), d.digits.size(), "%.0Lf", truncl(shifted(mantissa, k)));
    d.exponent = exponent + d.count - (k + 1); // a carry makes one digit more
    while (d.count > 1 && d.digits[d.count - 1] == '0')
        --d.count;
    return d;
}

// Lays the digits out with the first at the place 10^first, and returns the end of the text.
char* lay_out(char* out, const Decimal& d, int first) {
    const int last = first - d.count + 1;
    for (int place = std::max(first, 0); place >= std::min(last, 0); --place) {
        if (place == -1)
            *out++ = '.';
        *out++ = place <= first && place >= last ? d.digits[first - place] : '0';
    }
    return out;
}

void write_real(Field field, Extended value, int precision) {
    if (!std::isfinite(value))
        return detail::write_non_finite(field, value);
    if (value == 0)
        return detail::write_field(field, "0");

    // The notation is chosen before the rounding, so 0.000099999999 is 1e-04.
    const int exponent = decimal_exponent(fabsl(value));
    const bool fixed = exponent >= -4 && exponent <= precision;
    const Decimal d = rounded(fabsl(value), exponent, fixed ? exponent + precision : precision);

    Numeral text;
    char* end = text.data();
    if (value < 0 || field.plus)
        *end++ = value < 0 ? '-' : '+';
    end = lay_out(end, d, fixed ? d.exponent : 0);

    std::array<char, 16> suffix{};
    if (!fixed)
        std::snprintf(suffix.data(), suffix.size(), "e%+03d", d.exponent);
    detail::write_field(field, {text.data(), end}, 0, suffix.data());
}

} // namespace

Field Stream::take_field() {
    return {std::exchange(width_, 0), (flags_ & left) != 0, (flags_ & showpos) != 0};
}

Stream& Stream::operator<<(const char* text) {
    detail::write_field(take_field(), text);
    return *this;
}

Stream& Stream::operator<<(char character) {
    detail::write_field(take_field(), {&character, 1});
    return *this;
}

Stream& Stream::operator<<(int value) {
    detail::write_integer(take_field(), value);
    return *this;
}

Stream& Stream::operator<<(Double value) {
    constexpr int ample_precision = 400; // a greater one changes no double's text
    write_real(take_field(), value, precision_ > 0 ? std::min(precision_, ample_precision) : 6);
    return *this;
}

Stream& Stream::operator<<(setw manipulator) {
    width_ = manipulator.width;
    return *this;
}

Stream& Stream::operator<<(setprecision manipulator) {
    precision(manipulator.precision);
    return *this;
}

Stream& Stream::operator<<(EndLine) {
    detail::write("\n");
    detail::flush();
    return *this;
}

} // namespace io
