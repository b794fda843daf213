#pragma once

#include "extended.h"

#include <array>
#include <cstdint>
#include <string>

namespace dentelo {

// The 48-bit real of design files and of every kept gear value: byte 0 the exponent biased by
// 129 (0 means zero), bytes 1..5 a 39-bit fraction least significant byte first, bit 7 of byte 5
// the sign.
class Real48 {
public:
    Real48() = default;
    static Real48 FromBytes(const std::array<std::uint8_t, 6>& bytes);
    // Keeps 40 significant bits, halves rounded away from zero; magnitudes below 2^-128 become 0.
    // NaN becomes 0 and magnitudes beyond the format's range become its largest magnitude, which
    // only arithmetic on a damaged file can produce.
    static Real48 FromExtended(Extended value);
    static Real48 FromInt(int value) { return FromExtended(static_cast<Extended>(value)); }

    const std::array<std::uint8_t, 6>& Bytes() const { return m_bytes; }
    Extended ToExtended() const;
    double ToDouble() const;

    bool IsZero() const { return m_bytes[0] == 0; }
    bool IsNegative() const { return !IsZero() && (m_bytes[5] & 0x80) != 0; }
    int BiasedExponent() const { return m_bytes[0]; }
    // The 40-bit significand with its implicit leading bit; 0 for zero.
    std::uint64_t Significand() const;

    std::string Hex() const;

    friend bool operator==(const Real48& a, const Real48& b);
    // An integer that orders like the values, for sorting without converting.
    std::int64_t OrderKey() const;

    friend bool operator<(const Real48& a, const Real48& b) { return a.OrderKey() < b.OrderKey(); }
    friend bool operator>(const Real48& a, const Real48& b) { return b < a; }

private:
    std::array<std::uint8_t, 6> m_bytes{};
};

} // namespace dentelo
