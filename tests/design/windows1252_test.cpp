#include "design/windows1252.h"

#include <gtest/gtest.h>

namespace dentelo {
namespace {

TEST(Windows1252, DecodesTheHighBytes) {
    EXPECT_EQ(Windows1252ToUtf8("Caf\xE9 \x80 \xB7"), "Caf\u00E9 \u20AC \u00B7");
    EXPECT_EQ(Windows1252ToUtf8("\x81"), "\u0081");
}

TEST(Windows1252, EncodesWhatItCanAndRefusesTheRest) {
    EXPECT_EQ(Utf8ToWindows1252("Caf\u00E9 \u20AC"), std::string("Caf\xE9 \x80"));
    EXPECT_FALSE(Utf8ToWindows1252("\u0151").has_value());
    EXPECT_FALSE(Utf8ToWindows1252("\xF0\x9F\x9A\xB2").has_value());
    EXPECT_FALSE(Utf8ToWindows1252("\xC3").has_value());
}

} // namespace
} // namespace dentelo
