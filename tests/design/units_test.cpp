#include "design/gear_math.h"
#include "design/units.h"
#include "support/unit_choices.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace dentelo {
namespace {

using testing::Units;

// A number of quarters, exact in every extended type.
Real48 Quarters(int quarters) {
    return Real48::FromExtended(static_cast<Extended>(quarters) / static_cast<Extended>(4));
}

Real48 Bytes(std::array<std::uint8_t, 6> bytes) {
    return Real48::FromBytes(bytes);
}

TEST(Units, ConstantsHoldTheirBytes) {
    EXPECT_EQ(DevelopmentFactor().Hex(), "7d8fad526c23");
    EXPECT_EQ(KmhDivisor().Hex(), "889f9060dd50");
    // The nearest 48-bit reals: within half a unit of the 40th bit of 0.0254 pi and of
    // 1000 / (1.524 pi).
    EXPECT_NEAR(DevelopmentFactor().ToDouble(), 0.0797964534011807, 0.08 * 0x1p-40);
    EXPECT_NEAR(KmhDivisor().ToDouble(), 208.864754713773, 256.0 * 0x1p-40);
}

TEST(Units, GearValueTexts) {
    struct Case {
        const char* name;
        Real48 gear;
        UnitChoice units;
        const char* text;
    };
    // Gear sizes made so that their development or gain ratio is a halfway value exactly.
    const Real48 development8625 = Bytes({0x87, 0x48, 0x2F, 0xCE, 0x2C, 0x58});
    const Real48 development6125 = Bytes({0x87, 0xE5, 0x03, 0xFE, 0x83, 0x19});
    const Case cases[] = {
        {"inches is the gear size text", Real48::FromInt(108), Units(GearUnit::Inches), "108.0"},
        {"inches rounds half up", Quarters(369), Units(GearUnit::Inches), " 92.3"},
        {"108 in of development", Real48::FromInt(108), Units(GearUnit::Development), " 8.62"},
        {"development 8.625 rounds away from zero", development8625, Units(GearUnit::Development),
         " 8.63"},
        {"development 6.125 rounds away from zero", development6125, Units(GearUnit::Development),
         " 6.13"},
        {"108 in gain with 172.5 mm", Real48::FromInt(108),
         Units(GearUnit::Gain, SpeedUnit::Mph, 1725), " 7.95"},
        {"108 in gain with 170.0 mm", Real48::FromInt(108), Units(GearUnit::Gain), " 8.07"},
        {"gain 7.625 rounds away from zero", Quarters(305),
         Units(GearUnit::Gain, SpeedUnit::Mph, 1270), " 7.63"},
        {"gain 7.875 rounds away from zero", Quarters(315),
         Units(GearUnit::Gain, SpeedUnit::Mph, 1270), " 7.88"},
        {"the largest gear widens its field", Real48::FromInt(9801), Units(GearUnit::Development),
         "782.09"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(GearValueText(c.gear, c.units, "."), c.text);
    }
    EXPECT_EQ(Development(development8625).ToDouble(), 8.625);
    EXPECT_EQ(GainRatio(Quarters(305), 1270).ToDouble(), 7.625);
    EXPECT_EQ(GearValueText(Real48::FromInt(108), Units(GearUnit::Development), ","), " 8,62");
}

TEST(Units, GearValueIsTheRoundedProductAndQuotient) {
    const Real48 gear = Real48::FromInt(108);
    EXPECT_EQ(GearValue(gear, Units(GearUnit::Inches)), gear);
    EXPECT_EQ(GearValue(gear, Units(GearUnit::Development)),
              Real48::FromExtended(gear.ToExtended() * DevelopmentFactor().ToExtended()));
    // 108 * 127 / 1725 = 13716 / 1725, kept as its 48-bit rounding.
    EXPECT_EQ(GearValue(gear, Units(GearUnit::Gain, SpeedUnit::Mph, 1725)),
              Real48::FromExtended(static_cast<Extended>(13716) / static_cast<Extended>(1725)));
}

TEST(Units, SpeedTexts) {
    struct Case {
        const char* name;
        Real48 gear;
        std::uint8_t low;
        std::uint8_t high;
        SpeedUnit unit;
        const char* text;
    };
    const Real48 kmh2025At90 = Bytes({0x86, 0x29, 0x82, 0x70, 0xFA, 0x3B});
    const Case cases[] = {
        {"mph is today's speed", Real48::FromInt(108), 60, 85, SpeedUnit::Mph, "19.3 to 27.3"},
        {"108 in in km/h", Real48::FromInt(108), 60, 85, SpeedUnit::Kmh, "31.0 to 44.0"},
        {"a cadence of 0 in km/h", Real48::FromInt(108), 0, 85, SpeedUnit::Kmh, " 0.0 to 44.0"},
        {"cadences kept in their order", Real48::FromInt(108), 85, 60, SpeedUnit::Kmh,
         "44.0 to 31.0"},
        {"20.25 km/h rounds away from zero", kmh2025At90, 90, 90, SpeedUnit::Kmh, "20.3 to 20.3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(
            SpeedRangeText(SpeedIn(c.gear, c.low, c.unit), SpeedIn(c.gear, c.high, c.unit), "."),
            c.text);
    }
    EXPECT_EQ(SpeedKmh(kmh2025At90, 90).ToDouble(), 20.25);
    EXPECT_EQ(SpeedIn(Real48::FromInt(108), 60, SpeedUnit::Mph), Speed(Real48::FromInt(108), 60));
}

TEST(Units, NamesAndHeadings) {
    EXPECT_STREQ(GearUnitSymbol(GearUnit::Inches), "in");
    EXPECT_STREQ(GearUnitSymbol(GearUnit::Development), "m");
    EXPECT_STREQ(GearUnitSymbol(GearUnit::Gain), "gain");
    EXPECT_STREQ(SpeedUnitSymbol(SpeedUnit::Mph), "mph");
    EXPECT_STREQ(SpeedUnitSymbol(SpeedUnit::Kmh), "km/h");
    EXPECT_STREQ(GearHeading(GearUnit::Inches), "Gear Sizes (in)");
    EXPECT_STREQ(GearHeading(GearUnit::Development), "Development (m)");
    EXPECT_STREQ(GearHeading(GearUnit::Gain), "Gain Ratio");
    EXPECT_STREQ(SpeedHeading(SpeedUnit::Mph), "Speed (mph)");
    EXPECT_STREQ(SpeedHeading(SpeedUnit::Kmh), "Speed (km/h)");
    for (GearUnit unit : {GearUnit::Inches, GearUnit::Development, GearUnit::Gain}) {
        GearUnit read = GearUnit::Inches;
        EXPECT_TRUE(GearUnitOfWord(GearUnitWord(unit), read));
        EXPECT_EQ(read, unit);
    }
    for (SpeedUnit unit : {SpeedUnit::Mph, SpeedUnit::Kmh}) {
        SpeedUnit read = SpeedUnit::Mph;
        EXPECT_TRUE(SpeedUnitOfWord(SpeedUnitWord(unit), read));
        EXPECT_EQ(read, unit);
    }
    GearUnit gear = GearUnit::Gain;
    EXPECT_FALSE(GearUnitOfWord("Inches", gear));
    EXPECT_FALSE(GearUnitOfNumber(3, gear));
    EXPECT_FALSE(GearUnitOfNumber(-1, gear));
    EXPECT_EQ(gear, GearUnit::Gain);
    SpeedUnit speed = SpeedUnit::Kmh;
    EXPECT_FALSE(SpeedUnitOfWord("km/h", speed));
    EXPECT_FALSE(SpeedUnitOfNumber(2, speed));
    EXPECT_EQ(speed, SpeedUnit::Kmh);
}

TEST(Units, DefaultChoice) {
    EXPECT_TRUE(UnitChoice{}.IsDefault());
    EXPECT_FALSE(Units(GearUnit::Development).IsDefault());
    EXPECT_FALSE(Units(GearUnit::Inches, SpeedUnit::Kmh).IsDefault());
    EXPECT_FALSE(Units(GearUnit::Inches, SpeedUnit::Mph, 1725).IsDefault());
}

TEST(Units, CrankLengths) {
    struct Case {
        const char* name;
        const char* text;
        bool ok;
        int tenths;
    };
    const Case cases[] = {
        {"one decimal", "172.5", true, 1725},
        {"whole millimetres", "170", true, 1700},
        {"a comma for the point", "167,5", true, 1675},
        {"the shortest", "100.0", true, 1000},
        {"the longest", "250.0", true, 2500},
        {"below the range", "99.5", false, 0},
        {"above the range", "250.5", false, 0},
        {"off the half millimetre", "172.3", false, 0},
        {"two decimals", "172.50", false, 0},
        {"a point without a decimal", "172.", false, 0},
        {"a unit behind", "172.5mm", false, 0},
        {"empty", "", false, 0},
        {"negative", "-170", false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int tenths = 0;
        EXPECT_EQ(ParseCrankLength(c.text, tenths), c.ok);
        EXPECT_EQ(tenths, c.tenths);
    }
    EXPECT_EQ(CrankLengthText(1725), "172.5");
    EXPECT_EQ(CrankLengthText(1700), "170.0");
    EXPECT_TRUE(IsValidCrankTenths(1005));
    EXPECT_FALSE(IsValidCrankTenths(1001));
}

} // namespace
} // namespace dentelo
