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
    // The cog positions the tables use: the record's nine, unless a gear beyond the ninth cog
    // was laid out, when all thirteen. Painting and the half-step list go over these only, so a
    // design of up to nine cogs is drawn and listed as it always was.
    int CogPositions() const;
};

// The same choice made on the gear sizes alone.
int CogPositionsOf(const std::array<std::array<Real48, layout::kCogs>, layout::kRings>& gearSizes);

} // namespace dentelo
