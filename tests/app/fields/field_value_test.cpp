/*
 * Tests the functions behind an entry field without any window: MaskAdmits for text still being
 * typed, CheckFieldText for finished text, and FieldValueText for the way back from value to text.
 * MaskAdmits is lenient about unfinished input, and CheckFieldText then decides between accepted,
 * out of range and not valid. Text arrives as UTF-8 and is stored in Windows-1252, and real
 * numbers are stored as 48-bit reals. The decimal separator is passed in, so no locale setting
 * plays a part.
 */
#include "app/fields/field_value.h"

#include <gtest/gtest.h>

#include <string>

namespace dentelo {
namespace {

// The four formats give the value type, the lowest and highest value, and the mask. Both limits
// belong to the range.
FieldFormat Teeth() {
    return {FieldType::Word, 0, 99, "99"};
}
FieldFormat Wheel() {
    return {FieldType::Real, 0, 99.0L, "##.#"};
}
FieldFormat Cadence() {
    return {FieldType::Byte, 0, 255, "999"};
}
// The limits of 0 and 0 do not restrict a text; its length comes from the 25 places of the mask.
FieldFormat Description() {
    return {FieldType::Text, 0, 0, std::string(25, 'X')};
}

struct AdmitCase {
    const char* name;
    FieldFormat format;
    const char* text;
    const char* separator;
    bool admitted;
};

TEST(MaskAdmits, TakesOnlyWhatTheMaskHasRoomFor) {
    // Partial input has to pass, or it could not be typed at all: an empty text, and a lone
    // separator on the way to ".5". Length is counted in characters, not bytes, so 25 accented
    // letters pass although they take 50 bytes in UTF-8. A letter outside Windows-1252, such as
    // the Greek alpha, is refused.
    const AdmitCase cases[] = {
        {"two digits", Teeth(), "52", ".", true},
        {"empty", Teeth(), "", ".", true},
        {"third digit", Teeth(), "520", ".", false},
        {"letter in teeth", Teeth(), "5a", ".", false},
        {"sign in teeth", Teeth(), "-5", ".", false},
        {"three cadence digits", Cadence(), "255", ".", true},
        {"four cadence digits", Cadence(), "2550", ".", false},
        {"wheel with decimal", Wheel(), "27.0", ".", true},
        {"wheel without decimal", Wheel(), "27", ".", true},
        {"wheel sign", Wheel(), "-5.5", ".", true},
        {"wheel sign after digit", Wheel(), "5-", ".", false},
        {"wheel three integer digits", Wheel(), "100", ".", false},
        {"wheel two decimals", Wheel(), "5.55", ".", false},
        {"wheel two separators", Wheel(), "5..", ".", false},
        {"wheel lone separator", Wheel(), ".", ".", true},
        {"wheel comma separator", Wheel(), "27,5", ",", true},
        {"wheel full stop when comma is the separator", Wheel(), "27.5", ",", false},
        {"description of 25", Description(), "1234567890123456789012345", ".", true},
        {"description of 26", Description(), "12345678901234567890123456", ".", false},
        {"description with e acute", Description(), "Caf\xC3\xA9", ".", true},
        {"description with euro sign", Description(), "\xE2\x82\xAC", ".", true},
        {"description with a Greek letter", Description(), "\xCE\xB1", ".", false},
        {"description of 25 accented characters", Description(),
         "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"
         "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"
         "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9",
         ".", true},
    };
    for (const AdmitCase& c : cases) {
        // Names the failing row in the test's output, since all rows share the same check line.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(MaskAdmits(c.format, c.text, c.separator), c.admitted);
    }
}

// The integer is compared only for accepted rows; in the others it is there for the reader.
struct CheckCase {
    const char* name;
    FieldFormat format;
    const char* text;
    FieldVerdict verdict;
    std::int64_t integer;
};

TEST(CheckFieldText, IntegersWithinTheirRange) {
    // The check does not apply the mask: 150 has a digit too many for it, yet the verdict is
    // OutOfRange and not NotValid. The last row has more digits than 64 bits can hold and must
    // also come out as OutOfRange, not wrap round to some small number. Blanks around a number are
    // dropped, but one inside it is an error.
    const CheckCase cases[] = {
        {"teeth 52", Teeth(), "52", FieldVerdict::Accepted, 52},
        {"teeth 0", Teeth(), "0", FieldVerdict::Accepted, 0},
        {"teeth 99", Teeth(), "99", FieldVerdict::Accepted, 99},
        {"blank teeth are none", Teeth(), "", FieldVerdict::Accepted, 0},
        {"blanks around", Teeth(), " 7 ", FieldVerdict::Accepted, 7},
        {"teeth 150 from a file", Teeth(), "150", FieldVerdict::OutOfRange, 150},
        {"cadence 255", Cadence(), "255", FieldVerdict::Accepted, 255},
        {"cadence 256", Cadence(), "256", FieldVerdict::OutOfRange, 256},
        {"cadence 999", Cadence(), "999", FieldVerdict::OutOfRange, 999},
        {"letters", Teeth(), "ab", FieldVerdict::NotValid, 0},
        {"inner blank", Teeth(), "5 2", FieldVerdict::NotValid, 0},
        {"huge", Teeth(), "99999999999999999999999", FieldVerdict::OutOfRange, 0},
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

// A null hex means that the row's value is not compared, as there is none to keep when the text is
// refused.
struct RealCase {
    const char* name;
    const char* text;
    const char* separator;
    FieldVerdict verdict;
    const char* hex;
};

TEST(CheckFieldText, WheelDiameterBecomesTheNearest48BitReal) {
    // Comparing the hex form compares the stored bits, so "27", "27.0", "27,0" and 27 with a 1 in
    // its thirtieth decimal must all give the same real. Minus zero must be stored just like a
    // blank, without a sign, and is in range, while -5.5 is not.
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
        {"a huge number is out of range", "123456789012345678901234", ".", FieldVerdict::OutOfRange,
         nullptr},
    };
    for (const RealCase& c : cases) {
        SCOPED_TRACE(c.name);
        const FieldCheck check = CheckFieldText(Wheel(), c.text, c.separator);
        EXPECT_EQ(check.verdict, c.verdict);
        if (c.hex != nullptr) {
            EXPECT_EQ(check.value.real.Hex(), c.hex);
        }
    }
}

TEST(CheckFieldText, DecimalTextRoundsOnceToExtendedThenTo48Bits) {
    // 20.9 read to the nearest extended value and rounded from there, not from a double.
    const FieldCheck check = CheckFieldText(Wheel(), "20.9", ".");
    // Stops the test here if the text was refused, so the value is not read after a failed check.
    ASSERT_EQ(check.verdict, FieldVerdict::Accepted);
    EXPECT_EQ(check.value.real, Real48::FromExtended(20.9L));
}

TEST(CheckFieldText, DescriptionIsStoredInWindows1252) {
    const FieldCheck check = CheckFieldText(Description(), "Caf\xC3\xA9 \xE2\x82\xAC", ".");
    ASSERT_EQ(check.verdict, FieldVerdict::Accepted);
    // The accented e shrinks from two bytes to one, 0xE9, and the euro sign from three bytes to
    // 0x80.
    EXPECT_EQ(check.value.text, "Caf\xE9 \x80");
    EXPECT_EQ(CheckFieldText(Description(), "\xCE\xB1", ".").verdict, FieldVerdict::NotValid);
}

TEST(EncodeFieldText, UndefinedBytesFromAFileComeBackUnchanged) {
    // Byte 0x81 has no character in the code page; it is shown as U+0081 and stored as 0x81.
    std::string bytes;
    ASSERT_TRUE(EncodeFieldText("A\xC2\x81Z", bytes));
    // A hex escape takes in all hex digits that follow it. Z is not one, so it can stand directly
    // behind \x81.
    EXPECT_EQ(bytes, "A\x81Z");
}

TEST(FieldValueText, ShowsValuesInTheFieldsOwnForm) {
    FieldValue wheel;
    wheel.real = Real48::FromExtended(27.0L);
    EXPECT_EQ(FieldValueText(Wheel(), wheel, "."), "27.0");
    EXPECT_EQ(FieldValueText(Wheel(), wheel, ","), "27,0");
    // 150.25 lies halfway between two decimals and is shown rounded up, as 150.3. Like the teeth
    // value of 150 below, it keeps all its integer digits although the mask has room for two.
    wheel.real = Real48::FromExtended(150.25L);
    EXPECT_EQ(FieldValueText(Wheel(), wheel, "."), "150.3");
    FieldValue teeth;
    teeth.integer = 150;
    EXPECT_EQ(FieldValueText(Teeth(), teeth, "."), "150");
    FieldValue desc;
    desc.text = "Caf\xE9";
    EXPECT_EQ(FieldValueText(Description(), desc, "."), "Caf\xC3\xA9");
}

TEST(FieldValueInRange, OnlyValuesTheFieldWouldAccept) {
    FieldValue teeth;
    teeth.integer = 99;
    EXPECT_TRUE(FieldValueInRange(Teeth(), teeth));
    // One above the highest value, to pin down that 99 itself is still inside.
    teeth.integer = 100;
    EXPECT_FALSE(FieldValueInRange(Teeth(), teeth));
    FieldValue wheel;
    wheel.real = Real48::FromExtended(-1.0L);
    EXPECT_FALSE(FieldValueInRange(Wheel(), wheel));
}

TEST(FieldVerdictText, TheTextsOfTheRefusingBox) {
    // The entry field tests expect these same two texts in the error box, so a change of wording
    // has to be made in both places.
    EXPECT_EQ(FieldVerdictText(FieldVerdict::OutOfRange), "Value is not within required range");
    EXPECT_EQ(FieldVerdictText(FieldVerdict::NotValid), "Value is not valid for this field type");
}

} // namespace
} // namespace dentelo
