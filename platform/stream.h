// Stream output. It goes the same way as printf, so the two appear in program order.
//
// A real is rounded to double. With the precision p (6 unless set) and the decimal exponent E it
// is written in fixed notation if −4 ≤ E ≤ p and as d.ddde±EE otherwise. Either way it has p
// digits after the point, rounded half up, less any trailing zeros: 12.3456789 is 12.345679,
// where std::cout would give 12.3457.
#pragma once

#include "platform/field.h"
#include "platform/real.h"

namespace io {

inline constexpr unsigned left = 1;    // pad a field on the right
inline constexpr unsigned showpos = 2; // sign the positive numbers too

// The width of the next insertion only.
struct setw {
    explicit setw(int n) : width(n) {}
    int width;
};

struct setprecision {
    explicit setprecision(int p) : precision(p) {}
    int precision;
};

// A newline and a flush.
inline constexpr struct EndLine {
} endl;

class Stream {
public:
    void setf(unsigned flags) { flags_ |= flags; }
    void precision(int p) { precision_ = p; }

    Stream& operator<<(const char* text);
    Stream& operator<<(char character);
    Stream& operator<<(int value);
    Stream& operator<<(Double value);
    Stream& operator<<(Real auto value) { return *this << Double(value); }

    Stream& operator<<(setw manipulator);
    Stream& operator<<(setprecision manipulator);
    Stream& operator<<(EndLine);

private:
    detail::Field take_field();

    unsigned flags_ = 0;
    int width_ = 0;
    int precision_ = 0;
};

inline constinit Stream cout;

} // namespace io
