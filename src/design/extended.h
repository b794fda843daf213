#pragma once

#include "soft_extended.h"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace dentelo {

// A finite, non-zero extended value split into its 64-bit significand (top bit set) and the
// power of two of that top bit, so value = significand * 2^(exponent - 63).
struct ExtendedParts {
    bool negative = false;
    std::uint64_t significand = 0;
    int exponent = 0;
};

// The gear arithmetic is defined on the x87 extended format: a 64-bit significand, rounded to
// nearest with ties to even after each operation. Every printed digit depends on it. Where long
// double is that format it does the work; elsewhere (MSVC, AArch64, Apple) the software type
// takes its place, and DENTELO_SOFT_EXTENDED selects the software type everywhere.
#if defined(DENTELO_SOFT_EXTENDED) || LDBL_MANT_DIG != 64
#define DENTELO_EXTENDED_IS_SOFT 1

using Extended = SoftExtended;

inline Extended ExtendedLn(Extended value) {
    return SoftLn(value);
}
inline bool ExtendedIsNaN(Extended value) {
    return value.IsNaN();
}
inline bool ExtendedIsInf(Extended value) {
    return value.IsInfinite();
}
inline bool ExtendedSignBit(Extended value) {
    return value.SignBit();
}

inline ExtendedParts DecomposeExtended(Extended value) {
    ExtendedParts parts;
    parts.negative = value.SignBit();
    parts.significand = value.NormalSignificand();
    parts.exponent = value.NormalExponent();
    return parts;
}

inline Extended ComposeExtended(const ExtendedParts& parts) {
    return SoftExtended::FromParts(parts.negative, parts.significand, parts.exponent);
}

#else

using Extended = long double;

inline Extended ExtendedLn(Extended value) {
    return std::log(value);
}
inline bool ExtendedIsNaN(Extended value) {
    return std::isnan(value);
}
inline bool ExtendedIsInf(Extended value) {
    return std::isinf(value);
}
inline bool ExtendedSignBit(Extended value) {
    return std::signbit(value);
}

#if defined(__x86_64__) || defined(__i386__)
// The x87 format is read and written as its bytes: the 64-bit significand with an explicit top
// bit, then 15 bits of exponent biased by 16383 and the sign. This is exact and much faster than
// frexp and ldexp, which the update cycle would otherwise call a few hundred times.
inline ExtendedParts DecomposeExtended(Extended value) {
    unsigned char bytes[sizeof(Extended)];
    std::memcpy(bytes, &value, sizeof bytes);
    ExtendedParts parts;
    std::memcpy(&parts.significand, bytes, 8);
    const unsigned top = static_cast<unsigned>(bytes[8] | (bytes[9] << 8));
    parts.negative = (top & 0x8000) != 0;
    parts.exponent = static_cast<int>(top & 0x7FFF) - 16383;
    if ((top & 0x7FFF) == 0 && parts.significand != 0) {
        // A subnormal: normalise it so the top bit is set.
        int shift = 0;
        while ((parts.significand >> 63) == 0) {
            parts.significand <<= 1;
            ++shift;
        }
        parts.exponent = -16382 - shift;
    }
    return parts;
}

inline Extended ComposeExtended(const ExtendedParts& parts) {
    if (parts.exponent < -16382 || parts.exponent > 16383) {
        const Extended magnitude =
            std::ldexp(static_cast<Extended>(parts.significand), parts.exponent - 63);
        return parts.negative ? -magnitude : magnitude;
    }
    unsigned char bytes[sizeof(Extended)] = {};
    std::memcpy(bytes, &parts.significand, 8);
    const unsigned top =
        static_cast<unsigned>(parts.exponent + 16383) | (parts.negative ? 0x8000u : 0u);
    bytes[8] = static_cast<unsigned char>(top & 0xFF);
    bytes[9] = static_cast<unsigned char>(top >> 8);
    Extended value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}
#else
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
#endif

#endif

} // namespace dentelo
