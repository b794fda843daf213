#include "cli/report_options.h"

#include <gtest/gtest.h>

namespace dentelo {
namespace {

TEST(ReportOptions, ValidCommandLines) {
    struct Case {
        const char* name;
        std::vector<std::string> arguments;
        ChartArea area;
        std::array<bool, 3> includes;
        bool json;
    };
    const Case cases[] = {
        {"file only takes the defaults", {"a.dgn"}, {339, 328}, {true, true, false}, false},
        {"print area", {"--print", "a.dgn"}, {360, 360}, {true, true, false}, false},
        {"own area and json",
         {"--area", "400x300", "--json", "a.dgn"},
         {400, 300},
         {true, true, false},
         true},
        {"include the third ring only",
         {"--include", "3", "a.dgn"},
         {339, 328},
         {false, false, true},
         false},
        {"empty include list includes none",
         {"--include", "", "a.dgn"},
         {339, 328},
         {false, false, false},
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto options = ParseReportOptions(c.arguments);
        ASSERT_TRUE(options.has_value());
        EXPECT_EQ(options->area.width, c.area.width);
        EXPECT_EQ(options->area.height, c.area.height);
        EXPECT_EQ(options->includes.ring, c.includes);
        EXPECT_EQ(options->json, c.json);
        EXPECT_EQ(options->designPath, "a.dgn");
    }
    EXPECT_EQ(ParseReportOptions({"--mode", "speeds", "a.dgn"})->mode, DisplayOption::Speeds);
    EXPECT_EQ(ParseReportOptions({"--write", "b.dgn", "a.dgn"})->writePath, "b.dgn");
    EXPECT_EQ(ParseReportOptions({"a.dgn"})->writePath, "");
    for (const std::vector<std::string>& wrong :
         std::vector<std::vector<std::string>>{{"--write", "", "a.dgn"},
                                               {"--write", "b.dgn", "--write", "c.dgn", "a.dgn"},
                                               {"a.dgn", "--write"}}) {
        EXPECT_FALSE(ParseReportOptions(wrong).has_value()) << wrong.size();
    }
    EXPECT_FALSE(ParseReportOptions({"a.dgn"})->mode.has_value());
}

TEST(ReportOptions, HelpStandsForTheWholeCommandLine) {
    const std::vector<std::vector<std::string>> cases = {
        {"--help"},
        {"--help", "a.dgn"},
        {"a.dgn", "--help"},
        {"--mode", "speeds", "--help", "--verbose"},
    };
    for (const auto& arguments : cases) {
        SCOPED_TRACE(arguments.size());
        const auto options = ParseReportOptions(arguments);
        ASSERT_TRUE(options.has_value());
        EXPECT_TRUE(options->help);
    }
    EXPECT_FALSE(ParseReportOptions({"a.dgn"})->help);
    // As the value of --pdf it is a file name.
    const auto named = ParseReportOptions({"--pdf", "--help", "a.dgn"});
    ASSERT_TRUE(named.has_value());
    EXPECT_FALSE(named->help);
    EXPECT_EQ(named->pdfPath, "--help");
}

TEST(ReportOptions, ExportFilesAreNamedByTheirOptions) {
    struct Case {
        const char* name;
        std::vector<std::string> arguments;
        const char* png;
        const char* svg;
        const char* csv;
    };
    const Case cases[] = {
        {"none by default", {"a.dgn"}, "", "", ""},
        {"png with its own area",
         {"--png", "c.png", "--area", "800x600", "a.dgn"},
         "c.png",
         "",
         ""},
        {"svg", {"a.dgn", "--svg", "c.svg"}, "", "c.svg", ""},
        {"csv", {"--csv", "t.csv", "a.dgn"}, "", "", "t.csv"},
        {"all three with json",
         {"--json", "--csv", "t.csv", "--svg", "c.svg", "--png", "c.png", "a.dgn"},
         "c.png",
         "c.svg",
         "t.csv"},
        {"an option's value is a name", {"--csv", "--json", "a.dgn"}, "", "", "--json"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto options = ParseReportOptions(c.arguments);
        ASSERT_TRUE(options.has_value());
        EXPECT_EQ(options->pngPath, c.png);
        EXPECT_EQ(options->svgPath, c.svg);
        EXPECT_EQ(options->csvPath, c.csv);
        EXPECT_EQ(options->designPath, "a.dgn");
    }
}

TEST(ReportOptions, CompareNamesTheOtherDesign) {
    EXPECT_EQ(ParseReportOptions({"a.dgn"})->comparePath, "");
    const auto options = ParseReportOptions({"--compare", "b.dgn", "--json", "a.dgn"});
    ASSERT_TRUE(options.has_value());
    EXPECT_EQ(options->comparePath, "b.dgn");
    EXPECT_EQ(options->designPath, "a.dgn");
    EXPECT_TRUE(options->json);
}

TEST(ReportOptions, WrongCommandLines) {
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"--json"},
        {"a.dgn", "b.dgn"},
        {"--mode", "fast", "a.dgn"},
        {"--area", "339", "a.dgn"},
        {"--area", "-3x5", "a.dgn"},
        {"--area", "10x10", "--print", "a.dgn"},
        {"--include", "4", "a.dgn"},
        {"--include", "1,", "a.dgn"},
        {"--verbose", "a.dgn"},
        {"a.dgn", "--mode"},
        {"a.dgn", "--png"},
        {"--svg", "", "a.dgn"},
        {"--csv", "a.dgn"},
        {"--compare", "a.dgn"},
        {"--compare", "", "a.dgn"},
        {"--compare", "b.dgn", "--compare", "c.dgn", "a.dgn"},
    };
    for (const auto& arguments : cases) {
        std::string line;
        for (const auto& a : arguments) {
            line += "[" + a + "]";
        }
        SCOPED_TRACE(line);
        EXPECT_FALSE(ParseReportOptions(arguments).has_value());
    }
}

} // namespace
} // namespace dentelo
