#pragma once

#include <gtest/gtest.h>

#include <limits>

// By the mantissa and not by sizeof, which is 16 for the 80-bit and the 128-bit format alike.
inline constexpr bool has_80_bits = std::numeric_limits<long double>::digits == 64;

#define SKIP_WITHOUT_80_BITS()                                                                     \
    if (!has_80_bits)                                                                              \
    GTEST_SKIP() << "these digits need the 80-bit long double"
