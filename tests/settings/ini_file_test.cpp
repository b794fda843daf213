#include "settings/ini_file.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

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

// Settings are read and written as twelve keys at a time. However the text lies, setting them
// in one pass must give the text that setting each in turn gives, and reading them in one pass
// the values each lookup gives.
TEST(IniFile, SeveralKeysAtOnceAsEachInTurn) {
    const struct {
        const char* name;
        std::string text;
        const char* section;
    } cases[] = {
        {"all keys present, in another order", "[S]\nb=1\na=2\nc=\n", "S"},
        {"some keys missing, blank lines after the section", "[S]\r\nb=1\r\n\r\n\r\n[T]\r\nc=9\r\n",
         "s"},
        {"a key only in the section's second part", "[S]\nx=1\n[T]\n[s]\na=5\n", "S"},
        {"keys twice, the first counts", "[S]\na=1\nA=2\n[S]\nb=3\n", "S"},
        {"missing section, last line without line break", "; note\r\n[T]\r\nk=v", "S"},
        {"missing section, last line blank", "[T]\nk=v\n  \t", "S"},
        {"empty text", "", "S"},
        {"no line ending anywhere, ending in a carriage return", "[S]\r", "S"},
        {"a last key line ending in a carriage return", "[S]\na=old\r", "S"},
        {"byte order mark before the header", "\xEF\xBB\xBF[S]\nc=1\n", "S"},
        {"keys in a commented section", ";[S]\na=1\n", "S"},
    };
    const std::vector<IniFile::KeyValue> values = {{"a", "10"}, {"b", "x y"}, {"c", "3\n[X]"}};
    const std::vector<IniFile::KeyValue> strangeValues = {{"a", "1"}, {" b", "2"}, {"[c", "3"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& entries : {values, strangeValues}) {
            IniFile inTurn = IniFile::Parse(c.text);
            IniFile atOnce = IniFile::Parse(c.text);
            std::vector<std::string_view> keys;
            for (const IniFile::KeyValue& entry : entries) {
                inTurn.SetValue(c.section, entry.key, entry.value);
                keys.push_back(entry.key);
            }
            atOnce.SetValues(c.section, entries);
            EXPECT_EQ(atOnce.Serialise(), inTurn.Serialise());
            // Once more, so that what the first pass left behind is also what it would be.
            inTurn.SetValue(c.section, "d", "4");
            atOnce.SetValues(c.section, {{"d", "4"}});
            EXPECT_EQ(atOnce.Serialise(), inTurn.Serialise());
            keys.push_back("d");
            keys.push_back("missing");
            const auto read = atOnce.Values(c.section, keys);
            ASSERT_EQ(read.size(), keys.size());
            for (std::size_t k = 0; k < keys.size(); ++k) {
                EXPECT_EQ(read[k], inTurn.Value(c.section, keys[k])) << keys[k];
            }
        }
    }
}

} // namespace
} // namespace dentelo
