#pragma once

#include <cfloat>
#include <cmath>
#include <cstdint>

namespace dentelo {

// The gear arithmetic is defined on the x87 extended format: a 64-bit significand, rounded to
// nearest with ties to even after each operation. Every printed digit depends on it.
static_assert(LDBL_MANT_DIG == 64,
              "Dentelo needs long double with a 64-bit significand (x86-64 g++ or clang); "
              "this compiler's long double is a different format");

using Extended = long double;

inline Extended ExtendedLn(Extended value) {
    return std::log(value);
}

// A finite, non-zero extended value split into its 64-bit significand (top bit set) and the
// power of two of that top bit, so value = significand * 2^(exponent - 63).
struct ExtendedParts {
    bool negative = false;
    std::uint64_t significand = 0;
    int exponent = 0;
};

inline ExtendedParts DecomposeExtended(Extended value) {
    ExtendedParts parts;
    parts.negative = std::signbit(value);
    int exp2 = 0;
    const Extended fraction = std::frexp(std::fabs(value), &exp2);
    parts.significand = static_cast<std::uint64_t>(std::ldexp(fraction, 64));
    parts.exponent = exp2 - 1;
    return parts;
}

inline Extended ComposeExtended(const ExtendedParts& parts) {
    const Extended magnitude =
        std::ldexp(static_cast<Extended>(parts.significand), parts.exponent - 63);
    return parts.negative ? -magnitude : magnitude;
}

} // namespace dentelo
