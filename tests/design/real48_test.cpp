#include "design/real48.h"

#include <gtest/gtest.h>

#include <cmath>

namespace dentelo {
namespace {

struct KnownBytes {
    const char* name;
    long double value;
    const char* hex;
};

TEST(Real48, KnownValuesHaveTheirBytes) {
    const KnownBytes cases[] = {
        {"wheel 27.0", 27.0L, "850000000058"},
        {"scale 15.0", 15.0L, "840000000070"},
        {"largest wheel 99.0", 99.0L, "870000000046"},
        {"speed divisor nearest 336.14", 336.14L, "891f85eb1128"},
        {"zero", 0.0L, "000000000000"},
        {"one", 1.0L, "810000000000"},
        {"minus one", -1.0L, "810000000080"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Real48::FromExtended(c.value).Hex(), c.hex);
    }
}

TEST(Real48, RoundsFortyBitsHalfAwayFromZero) {
    // 1 + 2^-39 is the next value above 1; the bit below it decides.
    const long double unit = std::ldexp(1.0L, -39);
    struct Case {
        const char* name;
        long double value;
        long double expected;
    };
    const Case cases[] = {
        {"exactly half a unit rounds up", 1.0L + unit / 2, 1.0L + unit},
        {"just under half a unit rounds down", 1.0L + unit / 2 - std::ldexp(1.0L, -63), 1.0L},
        {"negative half rounds away from zero", -(1.0L + unit / 2), -(1.0L + unit)},
        {"carry into the exponent", 2.0L - unit / 2, 2.0L},
        {"a quarter below 52.25 becomes 52.25", 52.25L - std::ldexp(1.0L, -35) / 4, 52.25L},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Real48::FromExtended(c.value).ToExtended(), c.expected);
    }
}

TEST(Real48, TinyMagnitudesBecomeZeroAndHugeOnesSaturate) {
    EXPECT_EQ(Real48::FromExtended(std::ldexp(1.0L, -128)).Hex(), "010000000000");
    EXPECT_TRUE(Real48::FromExtended(std::ldexp(1.0L, -129)).IsZero());
    EXPECT_TRUE(Real48::FromExtended(std::nanl("")).IsZero());
    EXPECT_EQ(Real48::FromExtended(std::ldexp(1.0L, 200)).BiasedExponent(), 255);
    EXPECT_EQ(Real48::FromExtended(-HUGE_VALL).Hex(), "ffffffffffff");
}

TEST(Real48, ConvertsBackExactly) {
    const Real48 value = Real48::FromBytes({0x89, 0x1F, 0x85, 0xEB, 0x11, 0x28});
    EXPECT_EQ(value.ToExtended(), std::ldexp(721855153439.0L, -31));
    EXPECT_EQ(Real48::FromExtended(value.ToExtended()), value);
}

TEST(Real48, ExponentZeroIsZeroWhateverTheOtherBytes) {
    const Real48 junk = Real48::FromBytes({0x00, 0x12, 0x34, 0x56, 0x78, 0x9A});
    EXPECT_TRUE(junk.IsZero());
    EXPECT_EQ(junk.ToExtended(), 0.0L);
    EXPECT_EQ(junk, Real48{});
    EXPECT_FALSE(junk.IsNegative());
}

} // namespace
} // namespace dentelo
