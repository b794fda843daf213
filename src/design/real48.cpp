#include "real48.h"

#include <cmath>
#include <cstring>

namespace dentelo {

namespace {

constexpr int kBias = 129;
constexpr std::uint64_t kFortyBits = std::uint64_t{1} << 40;

Real48 Pack(bool negative, int biasedExponent, std::uint64_t significand40) {
    std::array<std::uint8_t, 6> bytes{};
    const std::uint64_t fraction = significand40 & (kFortyBits / 2 - 1);
    bytes[0] = static_cast<std::uint8_t>(biasedExponent);
    for (int i = 0; i < 5; ++i) {
        bytes[1 + i] = static_cast<std::uint8_t>(fraction >> (8 * i));
    }
    if (negative) {
        bytes[5] |= 0x80;
    }
    return Real48::FromBytes(bytes);
}

} // namespace

Real48 Real48::FromBytes(const std::array<std::uint8_t, 6>& bytes) {
    Real48 r;
    r.m_bytes = bytes;
    return r;
}

Real48 Real48::FromExtended(Extended value) {
    if (ExtendedIsNaN(value) || value == 0) {
        return Real48{};
    }
    const bool negative = ExtendedSignBit(value);
    if (ExtendedIsInf(value)) {
        return Pack(negative, 255, kFortyBits - 1);
    }
    const ExtendedParts parts = DecomposeExtended(value);
    std::uint64_t significand40 = parts.significand >> 24;
    int exponent = parts.exponent;
    if ((parts.significand >> 23) & 1) {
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

std::uint64_t Real48::Significand() const {
    if (IsZero()) {
        return 0;
    }
    std::uint64_t fraction = 0;
    for (int i = 4; i >= 0; --i) {
        fraction = (fraction << 8) | m_bytes[1 + i];
    }
    fraction &= kFortyBits / 2 - 1;
    return fraction | (kFortyBits / 2);
}

Extended Real48::ToExtended() const {
    if (IsZero()) {
        return 0;
    }
    ExtendedParts parts;
    parts.negative = IsNegative();
    parts.significand = Significand() << 24;
    parts.exponent = m_bytes[0] - kBias;
    return ComposeExtended(parts);
}

double Real48::ToDouble() const {
    if (IsZero()) {
        return 0.0;
    }
    // Every 48-bit real is a normal double: the fraction moves to the top of the double's 52
    // bits and the exponent is rebiased.
    const std::uint64_t fraction = Significand() & (kFortyBits / 2 - 1);
    const std::uint64_t exponent = static_cast<std::uint64_t>(m_bytes[0] - kBias + 1023);
    const std::uint64_t bits =
        (static_cast<std::uint64_t>(IsNegative()) << 63) | (exponent << 52) | (fraction << 13);
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

std::string Real48::Hex() const {
    static const char digits[] = "0123456789abcdef";
    std::string text;
    text.reserve(12);
    for (std::uint8_t b : m_bytes) {
        text.push_back(digits[b >> 4]);
        text.push_back(digits[b & 15]);
    }
    return text;
}

bool operator==(const Real48& a, const Real48& b) {
    if (a.IsZero() || b.IsZero()) {
        return a.IsZero() && b.IsZero();
    }
    return a.m_bytes == b.m_bytes;
}

std::int64_t Real48::OrderKey() const {
    if (IsZero()) {
        return 0;
    }
    const auto key = static_cast<std::int64_t>((static_cast<std::uint64_t>(m_bytes[0]) << 39) |
                                               (Significand() & (kFortyBits / 2 - 1)));
    return IsNegative() ? -key : key;
}

} // namespace dentelo
