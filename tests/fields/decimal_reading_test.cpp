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
        {"a digit far behind halfway rounds up",
         kHalfwayAbove2To64 + ".000000000000000000000000000001", false, 0x8000000000000001, 64},
        {"a digit behind twelve thousand zeros still rounds up",
         kHalfwayAbove2To64 + "." + std::string(12000, '0') + "1", false, 0x8000000000000001, 64},
        {"twelve thousand zeros after halfway are still halfway",
         kHalfwayAbove2To64 + "." + std::string(12000, '0'), false, 0x8000000000000000, 64},
        {"ten to the 4932nd, near the largest", "1" + std::string(4932, '0'), false,
         0xD72CB2A95C7EF6CD, 16383},
        {"a subnormal", "0." + std::string(4940, '0') + "1", false, 0xA383F4A300000000, -16414},
        {"three times the smallest subnormal", "0." + std::string(4949, '0') + "1", false,
         0xC000000000000000, -16444},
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
    const std::string tiny = "0." + std::string(4960, '0') + "1";
    Extended value = 1;
    ASSERT_EQ(ReadDecimal(tiny, value), DecimalReading::Read);
    EXPECT_TRUE(value == 0);
    EXPECT_FALSE(ExtendedSignBit(value));
    ASSERT_EQ(ReadDecimal("-" + tiny, value), DecimalReading::Read);
    EXPECT_TRUE(value == 0);
    EXPECT_TRUE(ExtendedSignBit(value));
}

TEST(ReadDecimal, BeyondTheLargestExtendedValueIsOutOfRange) {
    Extended value = 0;
    EXPECT_EQ(ReadDecimal("2" + std::string(4932, '0'), value), DecimalReading::OutOfRange);
    EXPECT_EQ(ReadDecimal("-1" + std::string(5000, '0') + ".5", value), DecimalReading::OutOfRange);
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
