#include "chart/chart_layout.h"
#include "design_fixtures.h"
#include "halfstep/half_step.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace dentelo {
namespace {

using testing::MakeDesign;

std::vector<std::string> LinesOf(const DesignRecord& record, RingIncludes includes = {}) {
    ChartTables tables;
    LayOutChart(record, DisplayOption::Gears, testing::kDesignPlotArea, ".", tables);
    return ComputeHalfStepLines(tables.gearSizes, includes, ".");
}

const DesignRecord kEqualGears = MakeDesign({52, 42}, {13, 14, 15, 16, 17, 19, 21, 24, 26});

TEST(HalfStep, EqualGearsFollowTheSelectionSort) {
    const std::vector<std::string> expected = {
        "From 43.6\" (low) CR2, FW9",   "it's  1.08  to CR2, FW8 then",
        "it's  1.14  to CR2, FW7 then", "it's  1.00  to CR1, FW9 then",
        "it's  1.08  to CR1, FW8 then", "it's  1.02  to CR2, FW6 then",
        "it's  1.12  to CR2, FW5 then", "it's  1.00  to CR1, FW7 then",
        "it's  1.06  to CR2, FW4 then", "it's  1.04  to CR1, FW6 then",
        "it's  1.02  to CR2, FW3 then", "it's  1.07  to CR2, FW2 then",
        "it's  1.02  to CR1, FW5 then", "it's  1.06  to CR2, FW1 then",
        "it's  1.01  to CR1, FW4 then", "it's  1.07  to CR1, FW3 then",
        "it's  1.07  to CR1, FW2 then", "it's  1.08  to CR1, FW1.",
    };
    EXPECT_EQ(LinesOf(kEqualGears), expected);
}

TEST(HalfStep, OnlyTheIncludedRings) {
    const std::vector<std::string> expected = {
        "From 43.6\" (low) CR2, FW9",   "it's  1.08  to CR2, FW8 then",
        "it's  1.14  to CR2, FW7 then", "it's  1.11  to CR2, FW6 then",
        "it's  1.12  to CR2, FW5 then", "it's  1.06  to CR2, FW4 then",
        "it's  1.07  to CR2, FW3 then", "it's  1.07  to CR2, FW2 then",
        "it's  1.08  to CR2, FW1.",
    };
    EXPECT_EQ(LinesOf(kEqualGears, RingIncludes{{false, true, false}}), expected);
}

TEST(HalfStep, ShortAndEmptyLists) {
    struct Case {
        const char* name;
        DesignRecord design;
        RingIncludes includes;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"all rings excluded", kEqualGears, RingIncludes{{false, false, false}}, {}},
        {"one gear keeps the low format with a wide number",
         MakeDesign({52}, {13}),
         {},
         {"From 108.0\" (low) CR1, FW1"}},
        {"two gears end in the last format, halfway ratio rounds up",
         MakeDesign({52}, {16, 18}),
         {},
         {"From 78.0\" (low) CR1, FW2", "it's  1.13  to CR1, FW1."}},
        {"a ratio of 99 widens its field",
         MakeDesign({99}, {1, 99}),
         {},
         {"From 27.0\" (low) CR1, FW2", "it's  99.00  to CR1, FW1."}},
        {"an included ring without gears changes nothing",
         MakeDesign({52}, {16, 18}),
         RingIncludes{{true, true, true}},
         {"From 78.0\" (low) CR1, FW2", "it's  1.13  to CR1, FW1."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LinesOf(c.design, c.includes), c.lines);
    }
}

TEST(HalfStep, AnEmptyTableGivesNoLines) {
    GearSizeTable empty{};
    EXPECT_TRUE(ComputeHalfStepLines(empty, RingIncludes{{true, true, true}}, ".").empty());
}

TEST(HalfStep, TwentySevenGears) {
    const auto lines = LinesOf(MakeDesign({53, 42, 30}, {11, 12, 13, 14, 15, 17, 19, 21, 24}),
                               RingIncludes{{true, true, true}});
    ASSERT_EQ(lines.size(), 27u);
    EXPECT_EQ(lines.front().rfind("From ", 0), 0u);
    EXPECT_EQ(lines.back().back(), '.');
}

} // namespace
} // namespace dentelo

namespace dentelo {
namespace {

TEST(HalfStep, TwelveCogsOnTwoRingsListEveryGear) {
    DesignRecord record = MakeDesign({50, 34}, {11, 12, 13, 14, 15, 16, 17, 19, 21, 24, 27, 30});
    record.SetWheelDia(Real48::FromExtended(Extended(267) / Extended(10)));
    const std::vector<std::string> lines = LinesOf(record);
    ASSERT_EQ(lines.size(), 24u);
    EXPECT_EQ(lines.front(), "From 30.3\" (low) CR2, FW12");
    EXPECT_EQ(lines[1], "it's  1.11  to CR2, FW11 then");
    EXPECT_EQ(lines[2], "it's  1.13  to CR2, FW10 then");
    EXPECT_EQ(lines.back(), "it's  1.09  to CR1, FW1.");
}

TEST(HalfStep, EqualGearsBeyondTheNinthCogFollowTheSameSort) {
    // Rings 52 and 26 make two pairs of equal gears: 52/26 with 26/13 and 52/24 with 26/12.
    // The selection sort over the 39 places lists the first pair with ring 2 first and the
    // second with ring 1 first, which no stable sort would do.
    const DesignRecord record =
        MakeDesign({52, 26}, {12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 24, 26});
    const std::vector<std::string> lines = LinesOf(record);
    ASSERT_EQ(lines.size(), 26u);
    EXPECT_EQ(lines.front(), "From 27.0\" (low) CR2, FW13");
    const std::vector<std::string> ties(lines.begin() + 11, lines.begin() + 15);
    const std::vector<std::string> expected = {
        "it's  1.08  to CR2, FW2 then", "it's  1.00  to CR1, FW13 then",
        "it's  1.08  to CR1, FW12 then", "it's  1.00  to CR2, FW1 then"};
    EXPECT_EQ(ties, expected);
    EXPECT_EQ(lines.back(), "it's  1.08  to CR1, FW1.");
}

} // namespace
} // namespace dentelo
