#pragma once

#include <cstdint>

namespace dentelo {

// The values kept between runs in the settings file and held in memory for the whole run: the
// half-step window's bounds, stacking and include boxes, and the main window's bounds.
struct KeptSettings {
    std::int16_t hsLeft = 10;
    std::int16_t hsTop = 10;
    std::int16_t hsWidth = 372;
    std::int16_t hsHeight = 300;
    std::int16_t mainLeft = 208;
    std::int16_t mainTop = 108;
    std::int16_t mainWidth = 600;
    std::int16_t mainHeight = 439;
    bool hsOnTop = false;
    bool hsFw1Checked = true;
    bool hsFw2Checked = true;
    bool hsFw3Checked = false;
};

} // namespace dentelo
