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

} // namespace dentelo
