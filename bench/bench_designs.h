#pragma once

#include "chart/chart_layout.h"
#include "design/design_transfer.h"

#include <cstdint>
#include <initializer_list>

namespace dentelo::bench {

// The plot area at the main window's design size.
constexpr ChartArea kDesignPlotArea{339, 328};

// A new design with these teeth and the new design's wheel and cadences (27.0, 60 and 85).
inline DesignRecord MakeDesign(std::initializer_list<std::uint16_t> rings,
                               std::initializer_list<std::uint16_t> cogs) {
    DesignRecord record;
    ResetDesignRecord(record);
    int i = 1;
    for (auto teeth : rings) {
        record.SetRing(i++, teeth);
    }
    int j = 1;
    for (auto teeth : cogs) {
        record.SetCog(j++, teeth);
    }
    return record;
}

// Rings 52 and 42 with seven cogs from 13 to 26, the design the README and the help describe.
inline DesignRecord WorkedExample() {
    return MakeDesign({52, 42}, {13, 15, 17, 19, 21, 23, 26});
}

inline DesignRecord TripleDesign() {
    return MakeDesign({53, 42, 30}, {11, 12, 13, 14, 15, 17, 19, 21, 24});
}

// Only meaningful once the record holds thirteen cogs.
inline DesignRecord ThirteenCogsThreeRings() {
    return MakeDesign({53, 42, 30}, {10, 11, 12, 13, 14, 15, 16, 17, 19, 21, 24, 28, 32});
}

} // namespace dentelo::bench
