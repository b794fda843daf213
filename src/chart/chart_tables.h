#pragma once

#include "design/design_record.h"
#include "design/real48.h"

#include <array>
#include <cstdint>
#include <string>

namespace dentelo {

struct ChartCell {
    std::int16_t x = 0;
    std::int16_t y = 0;
    // UTF-8: the prefix "··" or "X" and the gear size or speed range text.
    std::string label;
    std::string ratio;
};

// What the last complete layout left for painting, printing and the half-step list. Rings and
// cogs are indexed from 0 here; ring 1 with cog 1 is cells[0][0].
struct ChartTables {
    // Left to the elements' own initialisers: clang 14 crashes on a braced default here.
    std::array<std::array<ChartCell, layout::kCogs>, layout::kRings> cells;
    std::array<std::array<Real48, layout::kCogs>, layout::kRings> gearSizes;
    std::string firstHeading;
    std::string secondHeading;

    void Clear();
};

} // namespace dentelo
