#include "design/parts_catalogue.h"

#include "design/built_in_parts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace dentelo {
namespace {

using Teeth = std::vector<std::uint16_t>;

TEST(PartsCatalogue, ReadsCassettesAndChainsetsBetweenComments) {
    const std::string text =
        "# Parts\n"
        "\n"
        "cassette | 9 | 12-25 | 12 13 14 15 17 19 21 23 25 | https://a.example/9\n"
        "  # an indented comment\r\n"
        "\tchainset|50/34|50  34|owner/repo:path.md\r\n"
        "chainset | 42 single | 42 | https://a.example/1x\n"
        "cassette | 1 | 16 | 16 | https://a.example/single";
    std::string error = "left over";
    const std::optional<PartsCatalogue> catalogue = ParsePartsCatalogue(text, error);
    ASSERT_TRUE(catalogue) << error;
    EXPECT_EQ(error, "");

    ASSERT_EQ(catalogue->cassettes.size(), 2u);
    EXPECT_EQ(catalogue->cassettes[0].speeds, 9);
    EXPECT_EQ(catalogue->cassettes[0].name, "12-25");
    EXPECT_EQ(catalogue->cassettes[0].teeth, (Teeth{12, 13, 14, 15, 17, 19, 21, 23, 25}));
    EXPECT_EQ(catalogue->cassettes[0].source, "https://a.example/9");
    EXPECT_EQ(catalogue->cassettes[1].speeds, 1);
    EXPECT_EQ(catalogue->cassettes[1].teeth, (Teeth{16}));

    ASSERT_EQ(catalogue->chainsets.size(), 2u);
    EXPECT_EQ(catalogue->chainsets[0].name, "50/34");
    EXPECT_EQ(catalogue->chainsets[0].teeth, (Teeth{50, 34}));
    EXPECT_EQ(catalogue->chainsets[0].source, "owner/repo:path.md");
    EXPECT_EQ(catalogue->chainsets[1].name, "42 single");
    EXPECT_EQ(catalogue->chainsets[1].teeth, (Teeth{42}));
}

TEST(PartsCatalogue, TextWithoutPartsIsAnEmptyCatalogue) {
    for (const char* text : {"", "\n\n", "# only a comment\n", "   \r\n\t\n"}) {
        SCOPED_TRACE(text);
        std::string error;
        const std::optional<PartsCatalogue> catalogue = ParsePartsCatalogue(text, error);
        ASSERT_TRUE(catalogue);
        EXPECT_TRUE(catalogue->cassettes.empty());
        EXPECT_TRUE(catalogue->chainsets.empty());
    }
}

TEST(PartsCatalogue, BadLineGivesAnErrorNamingIt) {
    struct Case {
        const char* name;
        std::string line;
        std::string error;
    };
    const std::string good = "cassette | 8 | 11-32 | 11 13 15 18 21 24 28 32 | https://a.example";
    const Case cases[] = {
        {"unknown kind", "sprocket | 16 | 16 | https://a.example",
         "a line starts with \"cassette\" or \"chainset\", not \"sprocket\""},
        {"kind in capitals", "Cassette | 1 | 16 | 16 | https://a.example",
         "a line starts with \"cassette\" or \"chainset\", not \"Cassette\""},
        {"cassette without its source", "cassette | 1 | 16 | 16",
         "a cassette line has five fields: cassette | speeds | name | teeth | source"},
        {"cassette with a field too many", "cassette | 1 | 16 | 16 | https://a.example | x",
         "a cassette line has five fields: cassette | speeds | name | teeth | source"},
        {"chainset with a field too many", "chainset | 1 | 50 34 | 50 34 | https://a.example",
         "a chainset line has four fields: chainset | name | teeth | source"},
        {"speeds not a number", "cassette | eight | 11-32 | 11 13 | https://a.example",
         "the speeds \"eight\" are not a number from 1 to 13"},
        {"no speeds", "cassette | 0 | none |  | https://a.example",
         "the speeds \"0\" are not a number from 1 to 13"},
        {"fourteen speeds",
         "cassette | 14 | 9-46 | 9 10 11 12 13 14 15 17 19 21 24 28 36 46 | https://a.example",
         "the speeds \"14\" are not a number from 1 to 13"},
        {"signed speeds", "cassette | +1 | 16 | 16 | https://a.example",
         "the speeds \"+1\" are not a number from 1 to 13"},
        {"tooth count not a number", "cassette | 2 | 11-13 | 11 13t | https://a.example",
         "\"13t\" is not a number of teeth"},
        {"teeth separated by commas", "chainset | 50/34 | 50,34 | https://a.example",
         "\"50,34\" is not a number of teeth"},
        {"negative teeth", "chainset | 50/34 | 50 -34 | https://a.example",
         "\"-34\" is not a number of teeth"},
        {"no teeth", "chainset | 50/34 |  | https://a.example", "the teeth are missing"},
        {"sprocket of no teeth", "cassette | 2 | 0-13 | 0 13 | https://a.example",
         "a sprocket of 0 teeth is outside 1 to 99"},
        {"ring of a hundred teeth", "chainset | 100 | 100 | https://a.example",
         "a sprocket of 100 teeth is outside 1 to 99"},
        {"fewer sprockets than speeds", "cassette | 8 | 11-28 | 11 13 15 17 19 21 24 | https://a",
         "a 8-speed cassette needs 8 sprockets, not 7"},
        {"more sprockets than speeds", "cassette | 2 | 11-15 | 11 13 15 | https://a.example",
         "a 2-speed cassette needs 2 sprockets, not 3"},
        {"cassette largest first", "cassette | 3 | 11-15 | 15 13 11 | https://a.example",
         "the sprockets of a cassette go from the smallest to the largest, each larger than the "
         "one before"},
        {"cassette with a sprocket twice", "cassette | 3 | 11-15 | 11 13 13 | https://a.example",
         "the sprockets of a cassette go from the smallest to the largest, each larger than the "
         "one before"},
        {"cassette without a name", "cassette | 1 |  | 16 | https://a.example",
         "the cassette has no name"},
        {"cassette with an empty source", "cassette | 1 | 16 | 16 |  ",
         "the source of the teeth is missing"},
        {"four rings", "chainset | 4 rings | 52 42 32 22 | https://a.example",
         "a chainset has at most 3 rings, not 4"},
        {"chainset smallest first", "chainset | 34/50 | 34 50 | https://a.example",
         "the rings of a chainset go from the largest to the smallest, each smaller than the one "
         "before"},
        {"chainset with a ring twice", "chainset | 42/42 | 42 42 | https://a.example",
         "the rings of a chainset go from the largest to the smallest, each smaller than the one "
         "before"},
        {"chainset without a name", "chainset |  | 42 | https://a.example",
         "the chainset has no name"},
        {"chainset with an empty source", "chainset | 42 | 42 |",
         "the source of the teeth is missing"},
        {"the same cassette twice", good, "the 8-speed cassette 11-32 is listed twice"},
        {"the same chainset twice",
         "chainset | 50/34 | 50 34 | https://a.example\n"
         "chainset | 50/34 | 50 33 | https://b.example",
         "the chainset 50/34 is listed twice"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The bad line comes after a comment, a blank line and a good line, so that its number
        // shows that every line is counted; a line that is itself two lines ends one later.
        const std::string text = "# parts\n\n" + good + "\n" + c.line + "\n" + good + "\n";
        const int badLine = 4 + static_cast<int>(std::count(c.line.begin(), c.line.end(), '\n'));
        std::string error;
        EXPECT_FALSE(ParsePartsCatalogue(text, error));
        EXPECT_EQ(error, "line " + std::to_string(badLine) + ": " + c.error);
    }
}

TEST(PartsCatalogue, EveryBuiltInLineIsWellFormed) {
    std::string error;
    const std::optional<PartsCatalogue> parsed = ParsePartsCatalogue(BuiltInPartsText(), error);
    ASSERT_TRUE(parsed) << error;

    const PartsCatalogue& catalogue = BuiltInPartsCatalogue();
    EXPECT_EQ(catalogue.cassettes.size(), parsed->cassettes.size());
    EXPECT_EQ(catalogue.chainsets.size(), parsed->chainsets.size());
    EXPECT_FALSE(catalogue.cassettes.empty());
    EXPECT_FALSE(catalogue.chainsets.empty());

    const auto inRange = [](std::uint16_t teeth) { return teeth >= 1 && teeth <= 99; };
    const auto hasSource = [](const std::string& source) {
        const std::size_t colon = source.find(':');
        const bool repositoryFile = colon != std::string::npos && colon > 0 &&
                                    std::count(source.begin(), source.begin() + colon, '/') == 1 &&
                                    colon + 1 < source.size();
        return source.starts_with("https://") || source.starts_with("http://") || repositoryFile;
    };
    for (const Cassette& cassette : catalogue.cassettes) {
        SCOPED_TRACE(std::to_string(cassette.speeds) + "-speed " + cassette.name);
        EXPECT_GE(cassette.speeds, 1);
        EXPECT_LE(cassette.speeds, 13);
        EXPECT_EQ(cassette.teeth.size(), static_cast<std::size_t>(cassette.speeds));
        EXPECT_TRUE(std::all_of(cassette.teeth.begin(), cassette.teeth.end(), inRange));
        EXPECT_TRUE(
            std::is_sorted(cassette.teeth.begin(), cassette.teeth.end(), std::less_equal<>()));
        // Riders name a cassette by its smallest and largest sprocket.
        EXPECT_EQ(cassette.name, std::to_string(cassette.teeth.front()) + "-" +
                                     std::to_string(cassette.teeth.back()));
        EXPECT_TRUE(hasSource(cassette.source)) << cassette.source;
    }
    for (const Chainset& chainset : catalogue.chainsets) {
        SCOPED_TRACE(chainset.name);
        EXPECT_GE(chainset.teeth.size(), 1u);
        EXPECT_LE(chainset.teeth.size(), 3u);
        EXPECT_TRUE(std::all_of(chainset.teeth.begin(), chainset.teeth.end(), inRange));
        EXPECT_TRUE(
            std::is_sorted(chainset.teeth.begin(), chainset.teeth.end(), std::greater_equal<>()));
        // Riders name a chainset by its rings, and a lone ring as a single.
        std::string rings;
        for (const std::uint16_t ring : chainset.teeth) {
            rings += (rings.empty() ? "" : "/") + std::to_string(ring);
        }
        EXPECT_EQ(chainset.name, chainset.teeth.size() == 1 ? rings + " single" : rings);
        EXPECT_TRUE(hasSource(chainset.source)) << chainset.source;
    }
}

// A twelve-speed road design (50/34 rings, 11-30 cogs) and a triple must be pickable, so that
// the chooser offers designs of more than nine cogs and of three rings.
TEST(PartsCatalogue, BuiltInListHoldsTwelveSpeedAndTriple) {
    struct Case {
        const char* name;
        int speeds; // 0 for a chainset
        std::string partName;
        Teeth teeth;
    };
    const Case cases[] = {
        {"twelve-speed road cassette",
         12,
         "11-30",
         {11, 12, 13, 14, 15, 16, 17, 19, 21, 24, 27, 30}},
        {"eleven-speed cassette of the same name",
         11,
         "11-30",
         {11, 12, 13, 14, 15, 17, 19, 21, 24, 27, 30}},
        {"compact chainset", 0, "50/34", {50, 34}},
        {"road triple", 0, "50/39/30", {50, 39, 30}},
    };
    const PartsCatalogue& catalogue = BuiltInPartsCatalogue();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<Teeth> found;
        if (c.speeds > 0) {
            for (const Cassette& cassette : catalogue.cassettes) {
                if (cassette.speeds == c.speeds && cassette.name == c.partName) {
                    found = cassette.teeth;
                }
            }
        } else {
            for (const Chainset& chainset : catalogue.chainsets) {
                if (chainset.name == c.partName) {
                    found = chainset.teeth;
                }
            }
        }
        ASSERT_TRUE(found);
        EXPECT_EQ(*found, c.teeth);
    }
}

} // namespace
} // namespace dentelo
