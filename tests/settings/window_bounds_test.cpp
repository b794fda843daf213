#include "settings/kept_settings.h"
#include "settings/window_bounds.h"

#include <gtest/gtest.h>

namespace dentelo {
namespace {

TEST(WindowBounds, MainWindowBoundsGoIntoTheSettingsAndBack) {
    KeptSettings settings;
    settings.mainBounds = KeptBounds({-4, 0, 1920, 1050});
    EXPECT_EQ(settings.mainBounds, (WindowBounds{-4, 0, 1920, 1050}));
    EXPECT_EQ(settings.halfStepBounds, (WindowBounds{10, 10, 372, 300}));
}

TEST(WindowBounds, BoundsAreCutTo16BitsAsTheFileKeepsThem) {
    KeptSettings settings;
    settings.halfStepBounds = KeptBounds({70000, -1, 65536 + 372, 300});
    EXPECT_EQ(settings.halfStepBounds, (WindowBounds{4464, -1, 372, 300}));
}

TEST(WindowBounds, CentredOnScreenClampsAtZero) {
    const struct {
        const char* name;
        WindowBounds bounds;
        int screenWidth;
        int screenHeight;
        WindowBounds expected;
    } cases[] = {
        {"designed size on 1024 x 768", {208, 108, 600, 439}, 1024, 768, {212, 164, 600, 439}},
        {"odd difference rounds down", {0, 0, 601, 440}, 1024, 768, {211, 164, 601, 440}},
        {"wider than the screen", {5, 5, 1200, 900}, 1024, 768, {0, 0, 1200, 900}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CentredOnScreen(c.bounds, c.screenWidth, c.screenHeight), c.expected);
    }
}

} // namespace
} // namespace dentelo
