#pragma once

#include "chart/chart_tables.h"
#include "design/real48.h"
#include "design/units.h"

#include <array>
#include <string>
#include <vector>

namespace dentelo {

using GearSizeTable = decltype(ChartTables::gearSizes);

struct RingIncludes {
    std::array<bool, 3> ring{true, true, false};
};

// The shift plan: every gear of the included rings from the lowest up, each with its ratio to
// the one before. Same inputs, same lines. The lowest gear is written in the chosen gear unit;
// the ratios have no unit.
std::vector<std::string> ComputeHalfStepLines(const GearSizeTable& gearSizes,
                                              const RingIncludes& includes,
                                              const std::string& decimalSeparator,
                                              const UnitChoice& units = {});
// The same lines written into `lines`, whose strings keep their storage from one call to the
// next, so that an update that recomputes the list allocates nothing.
void ComputeHalfStepLines(const GearSizeTable& gearSizes, const RingIncludes& includes,
                          const std::string& decimalSeparator, std::vector<std::string>& lines,
                          const UnitChoice& units = {});

} // namespace dentelo
