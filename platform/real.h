// The arithmetic of every program: expressions are evaluated in extended precision, and a value
// is rounded only when it is stored or passed as an argument.
//
// A Double or a Float widens when it is read, so the built-in operators work on Extended values.
// An operation with neither among its operands, such as i * 0.1, is still plain double: give the
// constant a name.
#pragma once

#if defined(__FAST_MATH__) || defined(__ASSOCIATIVE_MATH__)
#error "-ffast-math reorders the arithmetic and would change the tables; build without it"
#endif

#include <concepts>

using Extended = long double;

template <std::floating_point T>
class Stored {
public:
    constexpr Stored() = default;
    constexpr Stored(Extended value) : value_(static_cast<T>(value)) {}

    template <class U>
    constexpr Stored(Stored<U> other) : Stored(static_cast<Extended>(other)) {}

    constexpr operator Extended() const { return value_; }

    constexpr Stored& operator+=(Extended x) { return *this = value_ + x; }
    constexpr Stored& operator-=(Extended x) { return *this = value_ - x; }
    constexpr Stored& operator*=(Extended x) { return *this = value_ * x; }
    constexpr Stored& operator/=(Extended x) { return *this = value_ / x; }

private:
    T value_ = 0;
};

using Double = Stored<double>;
using Float = Stored<float>;

template <class T>
concept Real = std::floating_point<T> || std::same_as<T, Double> || std::same_as<T, Float>;
