#include "chart_tables.h"

namespace dentelo {

void ChartTables::Clear() {
    for (auto& ring : cells) {
        for (auto& cell : ring) {
            cell.x = 0;
            cell.y = 0;
            cell.label.clear();
            cell.ratio.clear();
        }
    }
    for (auto& ring : gearSizes) {
        ring.fill(Real48{});
    }
    firstHeading.clear();
    secondHeading.clear();
}

int CogPositionsOf(const std::array<std::array<Real48, layout::kCogs>, layout::kRings>& gearSizes) {
    for (const auto& ring : gearSizes) {
        for (int j = layout::kRecordCogs; j < layout::kCogs; ++j) {
            if (!ring[static_cast<std::size_t>(j)].IsZero()) {
                return layout::kCogs;
            }
        }
    }
    return layout::kRecordCogs;
}

int ChartTables::CogPositions() const {
    return CogPositionsOf(gearSizes);
}

} // namespace dentelo
