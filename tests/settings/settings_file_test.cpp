#include "settings/settings_file.h"

#include "design/user_error.h"
#include "memory_file_system.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace dentelo {
namespace {

using testing::MemoryFileSystem;

// The main window's own bounds, deliberately not its designed ones, so the defaults of the
// main window keys are seen to come from the window.
constexpr WindowBounds kOwnBounds{11, 22, 333, 444};

KeptSettings FirstRunSettings() {
    KeptSettings settings;
    KeepMainWindowBounds(settings, kOwnBounds);
    return settings;
}

void ExpectSameSettings(const KeptSettings& actual, const KeptSettings& expected) {
    EXPECT_EQ(actual.hsLeft, expected.hsLeft);
    EXPECT_EQ(actual.hsTop, expected.hsTop);
    EXPECT_EQ(actual.hsWidth, expected.hsWidth);
    EXPECT_EQ(actual.hsHeight, expected.hsHeight);
    EXPECT_EQ(actual.mainLeft, expected.mainLeft);
    EXPECT_EQ(actual.mainTop, expected.mainTop);
    EXPECT_EQ(actual.mainWidth, expected.mainWidth);
    EXPECT_EQ(actual.mainHeight, expected.mainHeight);
    EXPECT_EQ(actual.hsOnTop, expected.hsOnTop);
    EXPECT_EQ(actual.hsFw1Checked, expected.hsFw1Checked);
    EXPECT_EQ(actual.hsFw2Checked, expected.hsFw2Checked);
    EXPECT_EQ(actual.hsFw3Checked, expected.hsFw3Checked);
}

TEST(AddBackslash, AppendsTheSeparatorOnce) {
    EXPECT_EQ(AddBackslash(""), "/");
    EXPECT_EQ(AddBackslash("/home/rider"), "/home/rider/");
    EXPECT_EQ(AddBackslash("/home/rider/"), "/home/rider/");
    EXPECT_EQ(AddBackslash("/"), "/");
}

TEST(SettingsFromText, ReadsValuesAndFallsBackToDefaults) {
    const struct {
        const char* name;
        std::string text;
        void (*change)(KeptSettings&);
    } cases[] = {
        {"no file gives the first-run settings", "", [](KeptSettings&) {}},
        {"a file without the section gives the defaults", "[Other]\nHSWidth=5\n",
         [](KeptSettings&) {}},
        {"decimal values", "[Configuration]\nHSLeft=-20\nHSTop=+30\nMainWidth=800\n",
         [](KeptSettings& s) {
             s.hsLeft = -20;
             s.hsTop = 30;
             s.mainWidth = 800;
         }},
        {"0x200 is hexadecimal 512", "[Configuration]\nHSWidth=0x200\n",
         [](KeptSettings& s) { s.hsWidth = 512; }},
        {"0X and upper-case digits", "[Configuration]\nHSWidth=0X1F4\n",
         [](KeptSettings& s) { s.hsWidth = 500; }},
        {"wide gives the default", "[Configuration]\nHSWidth=wide\n", [](KeptSettings&) {}},
        {"an empty value gives the default", "[Configuration]\nHSWidth=\n", [](KeptSettings&) {}},
        {"a trailing word gives the default", "[Configuration]\nHSWidth=400px\n",
         [](KeptSettings&) {}},
        {"a bare 0x gives the default", "[Configuration]\nHSWidth=0x\n", [](KeptSettings&) {}},
        {"a signed hexadecimal gives the default", "[Configuration]\nHSWidth=-0x10\n",
         [](KeptSettings&) {}},
        {"70000 is cut to its low 16 bits", "[Configuration]\nMainHeight=70000\n",
         [](KeptSettings& s) { s.mainHeight = 4464; }},
        {"65535 and 0xFFFF are -1", "[Configuration]\nHSLeft=65535\nHSTop=0xFFFF\n",
         [](KeptSettings& s) {
             s.hsLeft = -1;
             s.hsTop = -1;
         }},
        {"a very long number is cut too", "[Configuration]\nHSLeft=123456789012345678901\n",
         [](KeptSettings& s) { s.hsLeft = 0x6C35; }},
        {"HSOnTop 2 reads as true", "[Configuration]\nHSOnTop=2\n",
         [](KeptSettings& s) { s.hsOnTop = true; }},
        {"a flag of 65536 is a non-zero integer", "[Configuration]\nHSOnTop=65536\n",
         [](KeptSettings& s) { s.hsOnTop = true; }},
        {"flags of 0 and -1", "[Configuration]\nHSFW1Checked=0\nHSFW3Checked=-1\n",
         [](KeptSettings& s) {
             s.hsFw1Checked = false;
             s.hsFw3Checked = true;
         }},
        {"a flag that is not an integer gives the default",
         "[Configuration]\nHSFW1Checked=no\nHSFW3Checked=yes\n", [](KeptSettings&) {}},
        {"section and key names ignore letter case", "[CONFIGURATION]\nhswidth=400\nHsOnTop=1\n",
         [](KeptSettings& s) {
             s.hsWidth = 400;
             s.hsOnTop = true;
         }},
        {"blanks around the equals sign and windows line ends",
         "[Configuration]\r\n  HSWidth \t= 400 \r\n", [](KeptSettings& s) { s.hsWidth = 400; }},
        {"keys of other sections are not read", "[Configuration]\nHSTop=5\n[Other]\nHSWidth=400\n",
         [](KeptSettings& s) { s.hsTop = 5; }},
        {"all twelve keys",
         "[Configuration]\nHSLeft=1\nHSTop=2\nHSWidth=3\nHSHeight=4\nMainLeft=5\nMainTop=6\n"
         "MainWidth=7\nMainHeight=8\nHSOnTop=1\nHSFW1Checked=0\nHSFW2Checked=0\nHSFW3Checked=1\n",
         [](KeptSettings& s) { s = {1, 2, 3, 4, 5, 6, 7, 8, true, false, false, true}; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        KeptSettings expected = FirstRunSettings();
        c.change(expected);
        ExpectSameSettings(SettingsFromText(c.text, kOwnBounds), expected);
    }
}

TEST(SettingsFromText, FirstRunDefaultsAreTheDesignedOnes) {
    const KeptSettings settings = SettingsFromText("", {208, 108, 600, 439});
    ExpectSameSettings(settings, KeptSettings{});
    EXPECT_EQ(settings.hsWidth, 372);
    EXPECT_EQ(settings.hsHeight, 300);
    EXPECT_FALSE(settings.hsOnTop);
    EXPECT_TRUE(settings.hsFw1Checked);
    EXPECT_TRUE(settings.hsFw2Checked);
    EXPECT_FALSE(settings.hsFw3Checked);
}

TEST(SettingsToText, WritesTheTwelveKeysInOrder) {
    const KeptSettings settings{10, 10, 372, 300, 208, 108, 600, 439, false, true, true, false};
    EXPECT_EQ(SettingsToText("", settings), "[Configuration]\n"
                                            "HSLeft=10\n"
                                            "HSTop=10\n"
                                            "HSWidth=372\n"
                                            "HSHeight=300\n"
                                            "MainLeft=208\n"
                                            "MainTop=108\n"
                                            "MainWidth=600\n"
                                            "MainHeight=439\n"
                                            "HSOnTop=0\n"
                                            "HSFW1Checked=1\n"
                                            "HSFW2Checked=1\n"
                                            "HSFW3Checked=0\n");
}

TEST(SettingsToText, KeepsEveryOtherLineByteForByte) {
    const std::string before = "; Dentelo settings\r\n"
                               "[Printer]\r\n"
                               "HSLeft=99\r\n"
                               "\r\n"
                               "[configuration]\r\n"
                               "hswidth = 0x200 \r\n"
                               "; kept note\r\n"
                               "HSOnTop=2\r\n"
                               "Colour=red\r\n"
                               "\r\n"
                               "[Last]\r\n"
                               "x=y";
    KeptSettings settings = SettingsFromText(before, kOwnBounds);
    settings.hsLeft = -3;
    const std::string after = SettingsToText(before, settings);
    EXPECT_EQ(after, "; Dentelo settings\r\n"
                     "[Printer]\r\n"
                     "HSLeft=99\r\n"
                     "\r\n"
                     "[configuration]\r\n"
                     "hswidth = 512 \r\n"
                     "; kept note\r\n"
                     "HSOnTop=1\r\n"
                     "Colour=red\r\n"
                     "HSLeft=-3\r\n"
                     "HSTop=10\r\n"
                     "HSHeight=300\r\n"
                     "MainLeft=11\r\n"
                     "MainTop=22\r\n"
                     "MainWidth=333\r\n"
                     "MainHeight=444\r\n"
                     "HSFW1Checked=1\r\n"
                     "HSFW2Checked=1\r\n"
                     "HSFW3Checked=0\r\n"
                     "\r\n"
                     "[Last]\r\n"
                     "x=y");
    ExpectSameSettings(SettingsFromText(after, {}), settings);
}

TEST(SettingsFile, ReadsAndWritesTheFileOfTheStartDirectory) {
    MemoryFileSystem fs;
    fs.files["/first/DENTELO.INI"] = "[Configuration]\nHSWidth=400\n";
    fs.files["/second/DENTELO.INI"] = "[Configuration]\nHSWidth=500\n";

    EXPECT_EQ(LoadSettings(fs, "/first/", kOwnBounds).hsWidth, 400);
    KeptSettings settings = LoadSettings(fs, "/second/", kOwnBounds);
    EXPECT_EQ(settings.hsWidth, 500);

    settings.hsOnTop = true;
    SaveSettings(fs, "/second/", settings);
    EXPECT_EQ(fs.files["/first/DENTELO.INI"], "[Configuration]\nHSWidth=400\n");
    EXPECT_TRUE(LoadSettings(fs, "/second/", kOwnBounds).hsOnTop);
    EXPECT_EQ(fs.files.size(), 2u);
    EXPECT_EQ(fs.OpenHandles(), 0u);
}

TEST(SettingsFile, AFileThatCannotBeReadGivesTheDefaults) {
    MemoryFileSystem fs;
    fs.files["/start/DENTELO.INI"] = "[Configuration]\nHSWidth=400\n";
    fs.failing = MemoryFileSystem::Step::OpenRead;
    fs.failError = EACCES;
    ExpectSameSettings(LoadSettings(fs, "/start/", kOwnBounds), FirstRunSettings());
}

TEST(SettingsFile, AFailedWriteLeavesTheOldFileAndNamesThePath) {
    using Step = MemoryFileSystem::Step;
    const std::string oldText = "[Configuration]\nHSWidth=400\n[Other]\nkept=1\n";
    for (const Step step : {Step::OpenRead, Step::CreateTemporary, Step::Write, Step::Flush,
                            Step::Close, Step::Rename}) {
        SCOPED_TRACE(static_cast<int>(step));
        MemoryFileSystem fs;
        fs.files["/start/dir/DENTELO.INI"] = oldText;
        fs.failing = step;
        fs.failError = step == Step::OpenRead ? EACCES : ENOSPC;
        try {
            SaveSettings(fs, "/start/dir/", FirstRunSettings());
            ADD_FAILURE() << "no error";
        } catch (const UserError& error) {
            EXPECT_STREQ(error.what(), "Unable to write to /start/dir/DENTELO.INI");
        }
        ASSERT_EQ(fs.files.size(), 1u) << "a temporary file was left behind";
        EXPECT_EQ(fs.files["/start/dir/DENTELO.INI"], oldText);
        EXPECT_EQ(fs.OpenHandles(), 0u);
    }
}

TEST(SettingsFile, AFailedFirstWriteLeavesNoFile) {
    MemoryFileSystem fs;
    fs.failing = MemoryFileSystem::Step::Write;
    EXPECT_THROW(SaveSettings(fs, "/start/", FirstRunSettings()), UserError);
    EXPECT_TRUE(fs.files.empty());
}

TEST(SettingsFile, RoundTripOnTheHostFileSystem) {
    const auto dir =
        std::filesystem::temp_directory_path() / ("dentelo-settings-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::string startDir = AddBackslash(dir.string());
    { std::ofstream(dir / "DENTELO.INI", std::ios::binary) << "[Other]\r\nkept=1\r\n"; }
    KeptSettings settings = LoadSettings(startDir, kOwnBounds);
    settings.hsLeft = 123;
    settings.hsFw3Checked = true;
    SaveSettings(startDir, settings);

    ExpectSameSettings(LoadSettings(startDir, {}), settings);
    std::stringstream text;
    text << std::ifstream(dir / "DENTELO.INI", std::ios::binary).rdbuf();
    EXPECT_TRUE(text.str().starts_with("[Other]\r\nkept=1\r\n\r\n[Configuration]\r\n"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir),
                            std::filesystem::directory_iterator()),
              1);
    std::filesystem::remove_all(dir);
}

} // namespace
} // namespace dentelo
