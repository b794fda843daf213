#include "fields/field_formats.h"
#include "fields/field_value.h"

#include <gtest/gtest.h>

#include <string>

namespace dentelo {
namespace {

struct AdmitCase {
    const char* name;
    FieldFormat format;
    const char* text;
    const char* separator;
    bool admitted;
};

TEST(MaskAdmits, TakesOnlyWhatTheMaskHasRoomFor) {
    const AdmitCase cases[] = {
        {"two digits", TeethFormat(), "52", ".", true},
        {"empty", TeethFormat(), "", ".", true},
        {"third digit", TeethFormat(), "520", ".", false},
        {"letter in teeth", TeethFormat(), "5a", ".", false},
        {"sign in teeth", TeethFormat(), "-5", ".", false},
        {"three cadence digits", CadenceFormat(), "255", ".", true},
        {"four cadence digits", CadenceFormat(), "2550", ".", false},
        {"wheel with decimal", WheelDiaFormat(), "27.0", ".", true},
        {"wheel without decimal", WheelDiaFormat(), "27", ".", true},
        {"wheel sign", WheelDiaFormat(), "-5.5", ".", true},
        {"wheel sign after digit", WheelDiaFormat(), "5-", ".", false},
        {"wheel three integer digits", WheelDiaFormat(), "100", ".", false},
        {"wheel two decimals", WheelDiaFormat(), "5.55", ".", false},
        {"wheel two separators", WheelDiaFormat(), "5..", ".", false},
        {"wheel lone separator", WheelDiaFormat(), ".", ".", true},
        {"wheel comma separator", WheelDiaFormat(), "27,5", ",", true},
        {"wheel full stop when comma is the separator", WheelDiaFormat(), "27.5", ",", false},
        {"description of 25", DescriptionFormat(), "1234567890123456789012345", ".", true},
        {"description of 26", DescriptionFormat(), "12345678901234567890123456", ".", false},
        {"description with e acute", DescriptionFormat(), "Caf\xC3\xA9", ".", true},
        {"description with euro sign", DescriptionFormat(), "\xE2\x82\xAC", ".", true},
        {"description with a Greek letter", DescriptionFormat(), "\xCE\xB1", ".", false},
        {"description of 25 accented characters", DescriptionFormat(),
         "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"
         "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"
         "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9",
         ".", true},
    };
    for (const AdmitCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(MaskAdmits(c.format, c.text, c.separator), c.admitted);
    }
}

struct CheckCase {
    const char* name;
    FieldFormat format;
    const char* text;
    FieldVerdict verdict;
    std::int64_t integer;
};

TEST(CheckFieldText, IntegersWithinTheirRange) {
    const CheckCase cases[] = {
        {"teeth 52", TeethFormat(), "52", FieldVerdict::Accepted, 52},
        {"teeth 0", TeethFormat(), "0", FieldVerdict::Accepted, 0},
        {"teeth 99", TeethFormat(), "99", FieldVerdict::Accepted, 99},
        {"blank teeth are none", TeethFormat(), "", FieldVerdict::Accepted, 0},
        {"blanks around", TeethFormat(), " 7 ", FieldVerdict::Accepted, 7},
        {"teeth 150 from a file", TeethFormat(), "150", FieldVerdict::OutOfRange, 150},
        {"cadence 255", CadenceFormat(), "255", FieldVerdict::Accepted, 255},
        {"cadence 256", CadenceFormat(), "256", FieldVerdict::OutOfRange, 256},
        {"cadence 999", CadenceFormat(), "999", FieldVerdict::OutOfRange, 999},
        {"letters", TeethFormat(), "ab", FieldVerdict::NotValid, 0},
        {"inner blank", TeethFormat(), "5 2", FieldVerdict::NotValid, 0},
        {"huge", TeethFormat(), "99999999999999999999999", FieldVerdict::OutOfRange, 0},
    };
    for (const CheckCase& c : cases) {
        SCOPED_TRACE(c.name);
        const FieldCheck check = CheckFieldText(c.format, c.text, ".");
        EXPECT_EQ(check.verdict, c.verdict);
        if (c.verdict == FieldVerdict::Accepted) {
            EXPECT_EQ(check.value.integer, c.integer);
        }
    }
}

struct RealCase {
    const char* name;
    std::string text;
    const char* separator;
    FieldVerdict verdict;
    const char* hex;
};

TEST(CheckFieldText, WheelDiameterBecomesTheNearest48BitReal) {
    const RealCase cases[] = {
        {"27.0", "27.0", ".", FieldVerdict::Accepted, "850000000058"},
        {"27 without decimal", "27", ".", FieldVerdict::Accepted, "850000000058"},
        {"15.0", "15.0", ".", FieldVerdict::Accepted, "840000000070"},
        {"99.0 is the largest", "99.0", ".", FieldVerdict::Accepted, "870000000046"},
        {"99.1 is too large", "99.1", ".", FieldVerdict::OutOfRange, nullptr},
        {"negative", "-5.5", ".", FieldVerdict::OutOfRange, nullptr},
        {"blank is zero", "", ".", FieldVerdict::Accepted, "000000000000"},
        {"minus zero is zero", "-0", ".", FieldVerdict::Accepted, "000000000000"},
        {"leading separator", ".5", ".", FieldVerdict::Accepted, "800000000000"},
        {"comma separator", "27,0", ",", FieldVerdict::Accepted, "850000000058"},
        {"lone separator", ".", ".", FieldVerdict::NotValid, nullptr},
        {"lone sign", "-", ".", FieldVerdict::NotValid, nullptr},
        {"two signs", "--", ".", FieldVerdict::NotValid, nullptr},
        {"sign behind", "5-", ".", FieldVerdict::NotValid, nullptr},
        {"full stop under a comma separator", "27.0", ",", FieldVerdict::NotValid, nullptr},
        {"leading zeros", "0027.50", ".", FieldVerdict::Accepted, "85000000005c"},
        {"more digits than one division holds", "27.000000000000000000000000000001", ".",
         FieldVerdict::Accepted, "850000000058"},
        {"more decimals than one division holds", "0.0000000000000000000000000001", ".",
         FieldVerdict::Accepted, "2383f2b5877d"},
        {"a negative with more decimals than one division holds",
         "-0.00000000000000000000000000000000000000001", ".", FieldVerdict::OutOfRange, nullptr},
        {"above 99.0 by less than an extended value resolves is 99.0",
         "99.000000000000000000000000000001", ".", FieldVerdict::Accepted, "870000000046"},
        {"below the smallest extended value is zero",
         std::string("0.").append(5000, '0').append("1"), ".", FieldVerdict::Accepted,
         "000000000000"},
        {"a huge number is out of range", "123456789012345678901234", ".", FieldVerdict::OutOfRange,
         nullptr},
    };
    for (const RealCase& c : cases) {
        SCOPED_TRACE(c.name);
        const FieldCheck check = CheckFieldText(WheelDiaFormat(), c.text, c.separator);
        EXPECT_EQ(check.verdict, c.verdict);
        if (c.hex != nullptr) {
            EXPECT_EQ(check.value.real.Hex(), c.hex);
        }
    }
}

TEST(CheckFieldText, DecimalTextRoundsOnceToExtendedThenTo48Bits) {
    // 20.9 read to the nearest extended value and rounded from there, not from a double.
    const FieldCheck check = CheckFieldText(WheelDiaFormat(), "20.9", ".");
    ASSERT_EQ(check.verdict, FieldVerdict::Accepted);
    EXPECT_EQ(check.value.real, Real48::FromExtended(Extended(209) / Extended(10)));
}

TEST(CheckFieldText, DescriptionIsStoredInWindows1252) {
    const FieldCheck check = CheckFieldText(DescriptionFormat(), "Caf\xC3\xA9 \xE2\x82\xAC", ".");
    ASSERT_EQ(check.verdict, FieldVerdict::Accepted);
    EXPECT_EQ(check.value.text, "Caf\xE9 \x80");
    EXPECT_EQ(CheckFieldText(DescriptionFormat(), "\xCE\xB1", ".").verdict, FieldVerdict::NotValid);
}

TEST(EncodeFieldText, UndefinedBytesFromAFileComeBackUnchanged) {
    // Byte 0x81 has no character in the code page; it is shown as U+0081 and stored as 0x81.
    std::string bytes;
    ASSERT_TRUE(EncodeFieldText("A\xC2\x81Z", bytes));
    EXPECT_EQ(bytes, "A\x81Z");
}

TEST(FieldValueText, ShowsValuesInTheFieldsOwnForm) {
    FieldValue wheel;
    wheel.real = Real48::FromExtended(Extended(27));
    EXPECT_EQ(FieldValueText(WheelDiaFormat(), wheel, "."), "27.0");
    EXPECT_EQ(FieldValueText(WheelDiaFormat(), wheel, ","), "27,0");
    wheel.real = Real48::FromExtended(Extended(601) / Extended(4));
    EXPECT_EQ(FieldValueText(WheelDiaFormat(), wheel, "."), "150.3");
    FieldValue teeth;
    teeth.integer = 150;
    EXPECT_EQ(FieldValueText(TeethFormat(), teeth, "."), "150");
    FieldValue desc;
    desc.text = "Caf\xE9";
    EXPECT_EQ(FieldValueText(DescriptionFormat(), desc, "."), "Caf\xC3\xA9");
}

TEST(FieldValueInRange, OnlyValuesTheFieldWouldAccept) {
    FieldValue teeth;
    teeth.integer = 99;
    EXPECT_TRUE(FieldValueInRange(TeethFormat(), teeth));
    teeth.integer = 100;
    EXPECT_FALSE(FieldValueInRange(TeethFormat(), teeth));
    FieldValue wheel;
    wheel.real = Real48::FromExtended(Extended(-1));
    EXPECT_FALSE(FieldValueInRange(WheelDiaFormat(), wheel));
}

TEST(FieldVerdictText, TheTextsOfTheRefusingBox) {
    EXPECT_EQ(FieldVerdictText(FieldVerdict::OutOfRange), "Value is not within required range");
    EXPECT_EQ(FieldVerdictText(FieldVerdict::NotValid), "Value is not valid for this field type");
}

} // namespace
} // namespace dentelo
