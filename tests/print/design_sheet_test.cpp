#include "print/design_sheet.h"
#include "sheet_fixtures.h"

#include <gtest/gtest.h>

namespace dentelo {
namespace {

TEST(SheetOfBuffer, TakesTheTransferBuffersValues) {
    DesignRecord record = testing::PrintedDesign();
    record.SetDesc("Randonneur");
    record.SetWheelDia(Real48::FromExtended(Extended(265) / Extended(10)));
    DesignState state;
    state.record = record;
    bool keptOnTop = false;
    RecordToBuffer(state, keptOnTop);

    const DesignSheet sheet = SheetOfBuffer(state.buffer);
    EXPECT_EQ(sheet.description, "Randonneur");
    EXPECT_EQ(sheet.rings, (std::array<std::uint16_t, 3>{53, 39, 0}));
    EXPECT_EQ(sheet.cogs, (std::array<std::uint16_t, 9>{12, 13, 14, 15, 17, 19, 21, 0, 0}));
    EXPECT_EQ(sheet.wheelDia, Real48::FromExtended(Extended(265) / Extended(10)));
    EXPECT_EQ(sheet.loCade, 60);
    EXPECT_EQ(sheet.hiCade, 100);
}

TEST(SheetDocumentName, FirstThirtyOneCharactersOfTheHeading) {
    struct Case {
        const char* name;
        std::string description; // Windows-1252 bytes
        std::string documentName;
    };
    const Case cases[] = {
        {"empty description", "", "Dentelo: "},
        {"short description whole", "Touring", "Dentelo: Touring"},
        {"exactly 31", std::string(22, 'a'), "Dentelo: " + std::string(22, 'a')},
        {"25 characters cut to 22", "abcdefghijklmnopqrstuvwxy", "Dentelo: abcdefghijklmnopqrstuv"},
        // The cut counts characters, not the bytes of their UTF-8 form.
        {"code page characters count once", std::string(21, '\xE9') + "zzzz",
         "Dentelo: " +
             [] {
                 std::string s;
                 for (int k = 0; k < 21; ++k) {
                     s += "\xC3\xA9";
                 }
                 return s + "z";
             }()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DesignSheet sheet;
        sheet.description = c.description;
        EXPECT_EQ(SheetDocumentName(sheet), c.documentName);
    }
}

} // namespace
} // namespace dentelo
