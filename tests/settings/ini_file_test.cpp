#include "settings/ini_file.h"

#include <gtest/gtest.h>

namespace dentelo {
namespace {

TEST(IniFile, ParseThenSerialiseGivesEveryByteBack) {
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"empty", ""},
        {"unix endings", "[A]\nk=v\n\n; note\n"},
        {"windows endings", "[A]\r\nk=v\r\n"},
        {"mixed endings and no final line break", "[A]\r\nk=v\n x = y"},
        {"lone carriage returns", "a\rb\r\r\n\r"},
        {"byte order mark", "\xEF\xBB\xBF[Configuration]\nHSLeft=3\n"},
        {"binary", std::string("\0\xff[\n=\n]\0", 9)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(IniFile::Parse(c.text).Serialise(), c.text);
    }
}

TEST(IniFile, ValueFindsSectionAndKeyIgnoringLetterCase) {
    const std::string text = "top=0\n"
                             "[Other]\n"
                             "HSLeft=1\n"
                             "  [ configuration ]  \n"
                             "; HSLeft=2\n"
                             "# HSLeft=3\n"
                             "hsleft \t=  4 5 \t\n"
                             "HSLEFT=6\n"
                             "[CONFIGURATION]\n"
                             "HSTop=7\n"
                             "Empty=\n";
    const IniFile ini = IniFile::Parse(text);
    const struct {
        const char* section;
        const char* key;
        std::optional<std::string> expected;
    } cases[] = {
        {"Configuration", "HSLeft", "4 5"},
        {"CONFIGURATION", "hsLEFT", "4 5"},
        {"Configuration", "HSTop", "7"},
        {"Configuration", "Empty", ""},
        {"Other", "HSLeft", "1"},
        {"Configuration", "top", std::nullopt},
        {"Missing", "HSLeft", std::nullopt},
        {"Configuration", "; HSLeft", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.section) + "/" + c.key);
        EXPECT_EQ(ini.Value(c.section, c.key), c.expected);
    }
}

TEST(IniFile, ValueSkipsByteOrderMark) {
    const IniFile ini = IniFile::Parse("\xEF\xBB\xBF[Configuration]\r\nHSLeft=3\r\n");
    EXPECT_EQ(ini.Value("Configuration", "HSLeft"), "3");
}

TEST(IniFile, SetValueChangesOnlyWhatItMust) {
    const struct {
        const char* name;
        std::string before;
        const char* section;
        const char* key;
        const char* value;
        std::string after;
    } cases[] = {
        {"replaces the value, keeping blanks around it", "[S]\r\nkey =  old  \r\n[T]\r\n", "S",
         "KEY", "new", "[S]\r\nkey =  new  \r\n[T]\r\n"},
        {"replaces an empty value", "[S]\nk=\n", "S", "k", "1", "[S]\nk=1\n"},
        {"adds a key after the section's last line, before its blank lines",
         "[S]\na=1\n\n[T]\nb=2\n", "s", "c", "3", "[S]\na=1\nc=3\n\n[T]\nb=2\n"},
        {"adds a key right after a bare header", "[S]\n[T]\n", "S", "c", "3", "[S]\nc=3\n[T]\n"},
        {"adds a key to a last line without line break", "[S]\r\na=1", "S", "c", "3",
         "[S]\r\na=1\r\nc=3\r\n"},
        {"creates a missing section at the end after a blank line", "; x\r\n[T]\r\nb=2\r\n", "S",
         "c", "3", "; x\r\n[T]\r\nb=2\r\n\r\n[S]\r\nc=3\r\n"},
        {"creates the first section of an empty text", "", "S", "c", "3", "[S]\nc=3\n"},
        {"keeps a commented-out key", "[S]\n;c=1\n", "S", "c", "3", "[S]\n;c=1\nc=3\n"},
        {"writes one line of a value with a line break", "[S]\n", "S", "c", "3\n[X]", "[S]\nc=3\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        IniFile ini = IniFile::Parse(c.before);
        ini.SetValue(c.section, c.key, c.value);
        EXPECT_EQ(ini.Serialise(), c.after);
        const std::string written = c.value;
        EXPECT_EQ(ini.Value(c.section, c.key), written.substr(0, written.find('\n')));
    }
}

} // namespace
} // namespace dentelo
