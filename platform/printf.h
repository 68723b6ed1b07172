// Formatted output: %d, %s, %f and %e, the flags - and +, a width and, for a real, a precision
// (digits or *). The flag 0 without a width and the modifier l on a real change nothing.
//
// A real is rounded to double and shown to at most 18 significant digits; further places are
// zeros. A format that does not fit its arguments does not compile.
#pragma once

#include "platform/field.h"
#include "platform/real.h"

#include <array>
#include <type_traits>

namespace io {
namespace detail {

enum class Kind { integer, real, text, unprintable, none };

template <class T>
constexpr Kind kind_of = std::same_as<T, int>                  ? Kind::integer
                         : Real<T>                             ? Kind::real
                         : std::convertible_to<T, const char*> ? Kind::text
                                                               : Kind::unprintable;

struct Argument {
    Argument(int value) : integer(value) {}
    Argument(Real auto value) : real(value) {}
    Argument(const char* value) : text(value) {}

    int integer = 0;
    Double real;
    const char* text = nullptr;
};

struct Conversion {
    static constexpr int default_precision = 6;

    bool valid = false;
    Kind kind = Kind::none;
    bool scientific = false;
    Field field;
    int precision = default_precision;
    bool precision_is_argument = false;
};

// Reads the conversion that follows a '%' and leaves p just behind it.
constexpr Conversion parse(const char*& p) {
    const auto take = [&p](char c) { return *p == c && *p++ == c; };
    const auto number = [&p] {
        int n = 0;
        while (*p >= '0' && *p <= '9')
            n = 10 * n + (*p++ - '0');
        return n;
    };

    Conversion c;
    bool zero = false;
    for (; *p == '-' || *p == '+' || *p == '0'; ++p) {
        c.field.left |= *p == '-';
        c.field.plus |= *p == '+';
        zero |= *p == '0';
    }
    c.field.width = number();

    const bool point = take('.');
    if (point) {
        c.precision_is_argument = take('*');
        c.precision = c.precision_is_argument ? 0 : number();
    }
    const bool modifier = take('l');

    c.scientific = take('e');
    if (c.scientific || take('f'))
        c.kind = Kind::real;
    else if (take('d'))
        c.kind = Kind::integer;
    else if (take('s'))
        c.kind = Kind::text;

    c.valid = c.kind != Kind::none && !(zero && c.field.width > 0) &&
              (c.kind == Kind::real || !(point || modifier));
    return c;
}

template <class... Args>
constexpr bool fits(const char* format) {
    const std::array kinds{kind_of<Args>..., Kind::none};
    auto next = kinds.begin();
    while (*format != '\0') {
        if (*format++ != '%')
            continue;
        const Conversion c = parse(format);
        if (!c.valid || (c.precision_is_argument && *next++ != Kind::integer) || *next++ != c.kind)
            return false;
    }
    return *next == Kind::none;
}

// Never defined: the compiler's complaint about the call is the error message.
void the_format_does_not_fit_the_arguments();

void print(const char* format, const Argument* next);

} // namespace detail

template <class... Args>
struct Format {
    consteval Format(const char* format) : text(format) {
        if (!detail::fits<Args...>(format))
            detail::the_format_does_not_fit_the_arguments();
    }

    const char* text;
};

template <class... Args>
void printf(Format<std::type_identity_t<Args>...> format, Args... args) {
    const std::array<detail::Argument, sizeof...(Args)> arguments{args...};
    detail::print(format.text, arguments.data());
}

} // namespace io
