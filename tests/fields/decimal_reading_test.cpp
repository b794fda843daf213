#include "fields/decimal_reading.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace dentelo {
namespace {

// The expected bits are those the x87 gives for the text's nearest extended value: the
// significand with its top bit set and the power of two of that bit.
struct ReadCase {
    const char* name;
    std::string text;
    bool negative;
    std::uint64_t significand;
    int exponent;
};

// 2^64 + 1, halfway between the extended values 2^64 and 2^64 + 2.
const std::string kHalfwayAbove2To64 = "18446744073709551617";

// 1 + 2^-64, halfway between the extended values 1 and 1 + 2^-63.
const std::string kHalfwayAbove1 =
    "1.0000000000000000000542101086242752217003726400434970855712890625";

// The decimal text of 10^exponent written out in full.
std::string PowerOfTen(int exponent) {
    if (exponent >= 0) {
        return std::string("1").append(static_cast<std::size_t>(exponent), '0');
    }
    return std::string("0.").append(static_cast<std::size_t>(-exponent - 1), '0').append("1");
}

// The text, then "." and `zeros` zeros, then the digit `last` if it is not 0.
std::string WithDecimals(const std::string& text, std::size_t zeros, char last) {
    std::string decimals = std::string(text).append(".").append(zeros, '0');
    if (last != '0') {
        decimals.push_back(last);
    }
    return decimals;
}

TEST(ReadDecimal, LongTextsRoundOnceToTheNearestExtendedValue) {
    const ReadCase cases[] = {
        {"27 with a one in the thirtieth decimal", "27.000000000000000000000000000001", false,
         0xD800000000000000, 4},
        {"99 with a one in the thirtieth decimal", "99.000000000000000000000000000001", false,
         0xC600000000000000, 6},
        {"a long tail of zeros", "27.0000000000000000000000000000000000000000", false,
         0xD800000000000000, 4},
        {"a one in the twenty-eighth decimal", "0.0000000000000000000000000001", false,
         0xFD87B5F28300CA0E, -94},
        {"a negative one in the forty-first decimal",
         "-0.00000000000000000000000000000000000000001", true, 0xDF01E85F912E37A3, -137},
        {"halfway goes to the even neighbour below", kHalfwayAbove2To64, false, 0x8000000000000000,
         64},
        {"halfway goes to the even neighbour above", "18446744073709551619", false,
         0x8000000000000002, 64},
        {"a digit far behind halfway rounds up", WithDecimals(kHalfwayAbove2To64, 29, '1'), false,
         0x8000000000000001, 64},
        {"a digit behind twelve thousand zeros still rounds up",
         WithDecimals(kHalfwayAbove2To64, 12000, '1'), false, 0x8000000000000001, 64},
        {"twelve thousand zeros after halfway are still halfway",
         WithDecimals(kHalfwayAbove2To64, 12000, '0'), false, 0x8000000000000000, 64},
        {"halfway above 1 goes to the even 1", kHalfwayAbove1, false, 0x8000000000000000, 0},
        {"a digit two hundred places behind halfway above 1 rounds up",
         std::string(kHalfwayAbove1).append(200, '0').append("1"), false, 0x8000000000000001, 0},
        {"ten to the 4932nd, near the largest", PowerOfTen(4932), false, 0xD72CB2A95C7EF6CD, 16383},
        {"a subnormal", PowerOfTen(-4941), false, 0xA383F4A300000000, -16414},
        {"three times the smallest subnormal", PowerOfTen(-4950), false, 0xC000000000000000,
         -16444},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.name);
        Extended value = 0;
        ASSERT_EQ(ReadDecimal(c.text, value), DecimalReading::Read);
        const ExtendedParts parts = DecomposeExtended(value);
        EXPECT_EQ(parts.negative, c.negative);
        EXPECT_EQ(parts.significand, c.significand);
        EXPECT_EQ(parts.exponent, c.exponent);
    }
}

TEST(ReadDecimal, BelowHalfTheSmallestSubnormalIsAZeroOfItsSign) {
    const std::string tiny = PowerOfTen(-4961);
    Extended value = 1;
    ASSERT_EQ(ReadDecimal(tiny, value), DecimalReading::Read);
    EXPECT_TRUE(value == 0);
    EXPECT_FALSE(ExtendedSignBit(value));
    ASSERT_EQ(ReadDecimal(std::string("-").append(tiny), value), DecimalReading::Read);
    EXPECT_TRUE(value == 0);
    EXPECT_TRUE(ExtendedSignBit(value));
}

TEST(ReadDecimal, BeyondTheLargestExtendedValueIsOutOfRange) {
    Extended value = 0;
    EXPECT_EQ(ReadDecimal(std::string("2").append(4932, '0'), value), DecimalReading::OutOfRange);
    EXPECT_EQ(ReadDecimal(WithDecimals(std::string("-1").append(5000, '0'), 0, '5'), value),
              DecimalReading::OutOfRange);
}

TEST(ReadDecimal, OnlyDigitsWithOnePointAndASignInFront) {
    const char* const texts[] = {"", "-", ".", "-.", "1.2.3", "1a", "--1", "+1", "1-", " 1"};
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        Extended value = 0;
        EXPECT_EQ(ReadDecimal(text, value), DecimalReading::NotValid);
    }
}

} // namespace
} // namespace dentelo
