#include "real48.h"

#include <bit>

namespace dentelo {

namespace {

constexpr std::uint64_t kFortyBits = std::uint64_t{1} << 40;
constexpr int kExtendedBias = 16383;

} // namespace

Real48 Real48::Pack(bool negative, int biasedExponent, std::uint64_t significand40) {
    Real48 r;
    r.m_word = static_cast<std::uint64_t>(biasedExponent) |
               ((significand40 & (kFortyBits / 2 - 1)) << 8) |
               (static_cast<std::uint64_t>(negative) << 47);
    return r;
}

Real48 Real48::FromBytes(const std::array<std::uint8_t, 6>& bytes) {
    Real48 r;
    for (int i = 5; i >= 0; --i) {
        r.m_word = (r.m_word << 8) | bytes[i];
    }
    return r;
}

std::array<std::uint8_t, 6> Real48::Bytes() const {
    std::array<std::uint8_t, 6> bytes{};
    for (int i = 0; i < 6; ++i) {
        bytes[i] = static_cast<std::uint8_t>(m_word >> (8 * i));
    }
    return bytes;
}

// Works on the extended value's bits, so that no floating-point test or conversion stands
// between a result and its rounding.
Real48 Real48::FromExtended(Extended value) {
    const ExtendedBits bits = BitsOfExtended(value);
    const bool negative = (bits.signExponent & 0x8000) != 0;
    const int biasedExtended = bits.signExponent & 0x7FFF;
    if (biasedExtended == 0x7FFF) {
        // Infinity becomes the largest magnitude and NaN becomes 0.
        return (bits.significand << 1) == 0 ? Pack(negative, 255, kFortyBits - 1) : Real48{};
    }
    if (biasedExtended == 0) {
        // Zero, or a subnormal far below 2^-128.
        return Real48{};
    }
    std::uint64_t significand40 = bits.significand >> 24;
    int exponent = biasedExtended - kExtendedBias;
    if ((bits.significand >> 23) & 1) {
        ++significand40;
        if (significand40 == kFortyBits) {
            significand40 >>= 1;
            ++exponent;
        }
    }
    const int biased = exponent + kBias;
    if (biased < 1) {
        return Real48{};
    }
    if (biased > 255) {
        return Pack(negative, 255, kFortyBits - 1);
    }
    return Pack(negative, biased, significand40);
}

bool Real48::FromDecidingDouble(double estimate, int units, Real48& result) {
    const auto bits = std::bit_cast<std::uint64_t>(estimate);
    const int biased = static_cast<int>((bits >> 52) & 0x7FF) - 1023 + kBias;
    // Zero, subnormal, infinite, NaN and out-of-range estimates are left to the extended value.
    if (biased < 1 || biased > 255) {
        return false;
    }
    // The 13 bits below the 40 kept: the rounding goes up from 0x1000 on, so only an estimate
    // near 0x1000 is left to the extended value. Near 0 and near 0x2000 the estimate lies close
    // to a 40-bit value, which every value within the margin rounds to, also where that 40-bit
    // value is a power of two and the extended value lies in the binade below it: there the
    // 40-bit values stand half as far apart, but the next one down is still thousands of units
    // away. Gear sizes of wheels in whole inches often lie exactly on a 40-bit value.
    const std::uint64_t significand53 =
        (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
    const std::uint64_t dropped = significand53 & 0x1FFF;
    const auto margin = static_cast<std::uint64_t>(units);
    if (dropped + margin >= 0x1000 && dropped <= 0x1000 + margin) {
        return false;
    }
    std::uint64_t significand40 = (significand53 >> 13) + (dropped >= 0x1000 ? 1 : 0);
    int exponent = biased;
    if (significand40 == kFortyBits) {
        significand40 >>= 1;
        ++exponent;
        if (exponent > 255) {
            return false;
        }
    }
    result = Pack((bits >> 63) != 0, exponent, significand40);
    return true;
}

std::string Real48::Hex() const {
    static const char digits[] = "0123456789abcdef";
    std::string text;
    text.reserve(12);
    for (std::uint8_t b : Bytes()) {
        text.push_back(digits[b >> 4]);
        text.push_back(digits[b & 15]);
    }
    return text;
}

} // namespace dentelo
