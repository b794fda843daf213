#include "decimal_reading.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <string>
#include <vector>

namespace dentelo {

namespace {

// An extended value, or a point halfway between two neighbouring ones, has at most 11515
// significant decimal digits. Digits after this many therefore only tell, by not all being
// zero, that the text lies strictly between two texts of this many digits, and one further
// digit 1 says the same.
constexpr std::size_t kDecisiveDigits = 11600;

// Where the leading digit of the text stands beyond these powers of ten, the value is surely
// beyond the largest extended value (about 1.19e4932) or below half the smallest subnormal
// (about 1.82e-4951), which rounds to zero.
constexpr long kBeyondLargest = 4933;
constexpr long kBelowSmallest = -4953;

// Powers of two of the top bit of the largest finite value and of the smallest subnormal.
constexpr long kLargestExponent = 16383;
constexpr long kSmallestSubnormalExponent = -16445;

// An unsigned integer of any size, 32-bit limbs least significant first, with only what the
// exact reading needs.
class BigUint {
public:
    explicit BigUint(std::uint32_t value = 0) {
        if (value != 0) {
            m_limbs.push_back(value);
        }
    }

    static BigUint FromDigits(std::string_view digits) {
        BigUint number;
        std::size_t at = 0;
        while (at < digits.size()) {
            const std::size_t take = std::min<std::size_t>(9, digits.size() - at);
            std::uint32_t chunk = 0;
            std::uint32_t scale = 1;
            for (std::size_t k = 0; k < take; ++k) {
                chunk = chunk * 10 + static_cast<std::uint32_t>(digits[at + k] - '0');
                scale *= 10;
            }
            number.MultiplyAdd(scale, chunk);
            at += take;
        }
        return number;
    }

    void MultiplyAdd(std::uint32_t factor, std::uint32_t addend) {
        std::uint64_t carry = addend;
        for (std::uint32_t& limb : m_limbs) {
            const std::uint64_t product = std::uint64_t{limb} * factor + carry;
            limb = static_cast<std::uint32_t>(product);
            carry = product >> 32;
        }
        if (carry != 0) {
            m_limbs.push_back(static_cast<std::uint32_t>(carry));
        }
    }

    void MultiplyByPowerOfTen(long exponent) {
        for (; exponent >= 9; exponent -= 9) {
            MultiplyAdd(1000000000u, 0);
        }
        std::uint32_t rest = 1;
        for (; exponent > 0; --exponent) {
            rest *= 10;
        }
        MultiplyAdd(rest, 0);
    }

    void ShiftLeft(long bits) {
        if (m_limbs.empty() || bits == 0) {
            return;
        }
        const auto limbs = static_cast<std::size_t>(bits / 32);
        const int within = static_cast<int>(bits % 32);
        if (within != 0) {
            std::uint32_t carry = 0;
            for (std::uint32_t& limb : m_limbs) {
                const std::uint32_t next = limb >> (32 - within);
                limb = (limb << within) | carry;
                carry = next;
            }
            if (carry != 0) {
                m_limbs.push_back(carry);
            }
        }
        m_limbs.insert(m_limbs.begin(), limbs, 0);
    }

    void ShiftRightOne() {
        for (std::size_t k = 0; k < m_limbs.size(); ++k) {
            const std::uint32_t high = k + 1 < m_limbs.size() ? m_limbs[k + 1] << 31 : 0;
            m_limbs[k] = (m_limbs[k] >> 1) | high;
        }
        Trim();
    }

    // this - other, for this >= other.
    void Subtract(const BigUint& other) {
        std::int64_t borrow = 0;
        for (std::size_t k = 0; k < m_limbs.size(); ++k) {
            std::int64_t difference = std::int64_t{m_limbs[k]} - borrow -
                                      (k < other.m_limbs.size() ? other.m_limbs[k] : 0);
            borrow = difference < 0 ? 1 : 0;
            m_limbs[k] = static_cast<std::uint32_t>(difference + (borrow << 32));
        }
        Trim();
    }

    long BitLength() const {
        if (m_limbs.empty()) {
            return 0;
        }
        return static_cast<long>(m_limbs.size()) * 32 - std::countl_zero(m_limbs.back());
    }

    friend int Compare(const BigUint& a, const BigUint& b) {
        if (a.m_limbs.size() != b.m_limbs.size()) {
            return a.m_limbs.size() < b.m_limbs.size() ? -1 : 1;
        }
        for (std::size_t k = a.m_limbs.size(); k-- > 0;) {
            if (a.m_limbs[k] != b.m_limbs[k]) {
                return a.m_limbs[k] < b.m_limbs[k] ? -1 : 1;
            }
        }
        return 0;
    }

private:
    void Trim() {
        while (!m_limbs.empty() && m_limbs.back() == 0) {
            m_limbs.pop_back();
        }
    }

    std::vector<std::uint32_t> m_limbs;
};

// The quotient of numerator / denominator, which must be below 2^64; the numerator is left
// holding the remainder.
std::uint64_t DivideInto64Bits(BigUint& numerator, const BigUint& denominator) {
    BigUint shifted = denominator;
    shifted.ShiftLeft(63);
    std::uint64_t quotient = 0;
    for (int bit = 63; bit >= 0; --bit) {
        if (Compare(numerator, shifted) >= 0) {
            numerator.Subtract(shifted);
            quotient |= std::uint64_t{1} << bit;
        }
        shifted.ShiftRightOne();
    }
    return quotient;
}

Extended Signed(bool negative, Extended magnitude) {
    return negative ? -magnitude : magnitude;
}

// digits * 10^exponent, the digits without leading or trailing zeros, rounded once to the
// extended format from the exact quotient of two integers.
DecimalReading ReadExactly(bool negative, std::string_view digits, long exponent, Extended& value) {
    BigUint numerator = BigUint::FromDigits(digits);
    BigUint denominator(1);
    if (exponent > 0) {
        numerator.MultiplyByPowerOfTen(exponent);
    } else {
        denominator.MultiplyByPowerOfTen(-exponent);
    }
    // The power of two of the value's top bit: the difference of the bit lengths, or one less.
    long top = numerator.BitLength() - denominator.BitLength();
    {
        BigUint scaledNumerator = numerator;
        BigUint scaledDenominator = denominator;
        if (top >= 0) {
            scaledDenominator.ShiftLeft(top);
        } else {
            scaledNumerator.ShiftLeft(-top);
        }
        if (Compare(scaledNumerator, scaledDenominator) < 0) {
            --top;
        }
    }
    if (top > kLargestExponent) {
        return DecimalReading::OutOfRange;
    }
    // The weight of the last bit kept: 64 bits from the top, fewer below the normal range.
    long last = std::max(top - 63, kSmallestSubnormalExponent);
    if (last >= 0) {
        denominator.ShiftLeft(last);
    } else {
        numerator.ShiftLeft(-last);
    }
    std::uint64_t kept = DivideInto64Bits(numerator, denominator);
    numerator.ShiftLeft(1);
    const int half = Compare(numerator, denominator);
    if (half > 0 || (half == 0 && (kept & 1) != 0)) {
        ++kept;
        if (kept == 0) {
            kept = std::uint64_t{1} << 63;
            ++last;
        }
    }
    if (kept == 0) {
        value = Signed(negative, Extended(0));
        return DecimalReading::Read;
    }
    const int shift = std::countl_zero(kept);
    const long keptTop = last + 63 - shift;
    if (keptTop > kLargestExponent) {
        return DecimalReading::OutOfRange;
    }
    value = ComposeExtended({negative, kept << shift, static_cast<int>(keptTop)});
    return DecimalReading::Read;
}

} // namespace

DecimalReading ReadDecimal(std::string_view ascii, Extended& value) {
    const bool negative = !ascii.empty() && ascii.front() == '-';
    if (negative) {
        ascii.remove_prefix(1);
    }
    // The significant digits, without leading zeros, and the power of ten of the last one.
    std::string digits;
    long exponent = 0;
    bool point = false;
    bool anyDigit = false;
    for (const char c : ascii) {
        if (c == '.' && !point) {
            point = true;
            continue;
        }
        if (c < '0' || c > '9') {
            return DecimalReading::NotValid;
        }
        anyDigit = true;
        if (point) {
            --exponent;
        }
        if (!digits.empty() || c != '0') {
            digits.push_back(c);
        }
    }
    if (!anyDigit) {
        return DecimalReading::NotValid;
    }
    while (!digits.empty() && digits.back() == '0') {
        digits.pop_back();
        ++exponent;
    }
    if (digits.empty()) {
        value = Signed(negative, Extended(0));
        return DecimalReading::Read;
    }
    const long leading = exponent + static_cast<long>(digits.size()) - 1;
    if (leading > kBeyondLargest) {
        return DecimalReading::OutOfRange;
    }
    if (leading < kBelowSmallest) {
        value = Signed(negative, Extended(0));
        return DecimalReading::Read;
    }
    // Up to 19 digits and 27 decimals, the digits and the power of ten are both exact extended
    // values, so one division rounds the exact quotient.
    if (digits.size() + static_cast<std::size_t>(std::max(exponent, 0L)) <= 19 && exponent >= -27) {
        std::uint64_t whole = 0;
        for (const char c : digits) {
            whole = whole * 10 + static_cast<std::uint64_t>(c - '0');
        }
        Extended power = 1;
        for (long k = 0; k < (exponent < 0 ? -exponent : exponent); ++k) {
            power = power * Extended(10);
        }
        value = Signed(negative, exponent < 0 ? Extended(whole) / power : Extended(whole) * power);
        return DecimalReading::Read;
    }
    if (digits.size() > kDecisiveDigits) {
        exponent += static_cast<long>(digits.size() - kDecisiveDigits) - 1;
        digits.resize(kDecisiveDigits);
        digits.push_back('1');
    }
    return ReadExactly(negative, digits, exponent, value);
}

} // namespace dentelo
