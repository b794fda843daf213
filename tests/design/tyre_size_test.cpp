#include "design/tyre_size.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>

namespace dentelo {
namespace {

TEST(TyreSize, ReadsTheUsualWritings) {
    struct Case {
        const char* name;
        const char* text;
        int beadSeat;
        int width;
    };
    const Case cases[] = {
        {"rim then width", "622-28", 622, 28},
        {"ISO width then rim", "28-622", 622, 28},
        {"French 700C", "700x28c", 622, 28},
        {"French 700C in capitals with blanks", "700 X 28C", 622, 28},
        {"French with the multiplication sign", "700\u00D728C", 622, 28},
        {"French 700 without its letter", "700x25", 622, 25},
        {"French 650B", "650x38b", 584, 38},
        {"French 650C", "650x23c", 571, 23},
        {"letter on the rim", "650B x 47", 584, 47},
        {"bead seat times width", "559 x 50", 559, 50},
        {"inch name with its mark", "29\u2033 x 50", 622, 50},
        {"inch name with a quote", "27.5\" x 60", 584, 60},
        {"26 inch", "26x54", 559, 54},
        {"narrowest", "18-622", 622, 18},
        {"widest", "75-559", 559, 75},
        {"small rim", "305-47", 305, 47},
        {"blanks around the dash", " 37 - 590 ", 590, 37},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TyreReading reading = ReadTyreSize(c.text);
        EXPECT_TRUE(reading.ok) << reading.error;
        EXPECT_EQ(reading.size, (TyreSize{c.beadSeat, c.width}));
        EXPECT_EQ(reading.error, "");
    }
}

TEST(TyreSize, RefusesWhatItCannotRead) {
    struct Case {
        const char* name;
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"empty", "", "\"\" is not a tyre size: write it like 622-28, 28-622 or 700x28c"},
        {"words", "fat", "\"fat\" is not a tyre size: write it like 622-28, 28-622 or 700x28c"},
        {"too narrow", "17-622", "\"17-622\" is not a tyre size: the width must be 18 to 75 mm"},
        {"too wide", "622-76", "\"622-76\" is not a tyre size: the width must be 18 to 75 mm"},
        {"unknown rim", "28-600", "\"28-600\" is not a tyre size: the rim 600 is not in the list"},
        {"650 without its letter", "650x38",
         "\"650x38\" is not a tyre size: the rim 650 is not in the list"},
        {"inch width", "26x1.95",
         "\"26x1.95\" is not a tyre size: write it like 622-28, 28-622 or 700x28c"},
        {"letter that does not fit", "559x50c",
         "\"559x50c\" is not a tyre size: write it like 622-28, 28-622 or 700x28c"},
        {"two dashes", "28-622-1",
         "\"28-622-1\" is not a tyre size: write it like 622-28, 28-622 or 700x28c"},
        {"a bare number", "622",
         "\"622\" is not a tyre size: write it like 622-28, 28-622 or 700x28c"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TyreReading reading = ReadTyreSize(c.text);
        EXPECT_FALSE(reading.ok);
        EXPECT_EQ(reading.error, c.error);
    }
}

TEST(TyreSize, WheelDiameters) {
    struct Case {
        const char* name;
        TyreSize size;
        int tenths;
        const char* text;
    };
    const Case cases[] = {
        {"622-28", {622, 28}, 267, "26.7"},
        {"622-23 is 26.30", {622, 23}, 263, "26.3"},
        {"584-47", {584, 47}, 267, "26.7"},
        {"559-50 is 25.94", {559, 50}, 259, "25.9"},
        {"305-47 is 15.71", {305, 47}, 157, "15.7"},
        // 672 / 25.4 = 26.4566..., and 733 / 25.4 = 28.8582...: just either side of a half.
        {"622-25 is 26.457 and rounds up", {622, 25}, 265, "26.5"},
        {"635-49 is 28.858", {635, 49}, 289, "28.9"},
        {"widest on the largest rim", {635, 75}, 309, "30.9"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(WheelDiameterTenths(c.size), c.tenths);
        EXPECT_EQ(WheelDiameterText(c.size, "."), c.text);
    }
    EXPECT_EQ(WheelDiameterText({622, 28}, ","), "26,7");
}

TEST(TyreSize, RoundsEveryListedSizeToTheNearestTenth) {
    // Against the exact quotient: 10 * (bsd + 2w) / 25.4 lies within half a tenth of the result
    // and never exactly on a half.
    for (const RimSize& rim : CommonRims()) {
        for (int width = kMinTyreWidth; width <= kMaxTyreWidth; ++width) {
            const long long numerator = (rim.beadSeat + 2LL * width) * 100;
            const long long tenths = WheelDiameterTenths({rim.beadSeat, width});
            EXPECT_LT(std::llabs(2 * numerator - 2 * 254 * tenths), 254)
                << rim.beadSeat << "-" << width;
        }
    }
}

TEST(TyreSize, TheListOfRims) {
    std::set<int> seats;
    for (const RimSize& rim : CommonRims()) {
        seats.insert(rim.beadSeat);
        const TyreReading reading = ReadTyreSize(std::to_string(rim.beadSeat) + "-28");
        EXPECT_TRUE(reading.ok) << rim.beadSeat;
    }
    EXPECT_EQ(seats, (std::set<int>{622, 584, 559, 571, 590, 630, 635, 507, 406, 451, 349, 305}));
    EXPECT_EQ(RimLabel(CommonRims()[0]), "622 (700C / 29\u2033)");
    EXPECT_EQ(RimLabel(CommonRims()[9]), "451 (20\u2033 \u00D7 1 1/8)");
    EXPECT_EQ(TyreSizeName({622, 28}), "28-622");
}

} // namespace
} // namespace dentelo
