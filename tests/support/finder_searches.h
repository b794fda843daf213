#pragma once

#include "finder/gear_finder.h"

namespace dentelo::testing {

// The search the finder is measured and checked on: 2 rings of 30 to 53 teeth, 11 cogs of 11 to
// 34 teeth, wheel 27.0, the lowest gear at most 36 in, the highest at least 115 in and the
// largest cog step at most 15 %.
inline FinderConstraints ReferenceSearch() {
    FinderConstraints constraints;
    constraints.ringCount = 2;
    constraints.cogCount = 11;
    constraints.ringTeeth = {30, 53};
    constraints.cogTeeth = {11, 34};
    constraints.wheelDia = Real48::FromInt(27);
    constraints.lowMax = *ReadExactDecimal("36");
    constraints.highMin = *ReadExactDecimal("115");
    constraints.maxStepPercent = *ReadExactDecimal("15");
    return constraints;
}

// The reference search on three rings of 22 to 56 teeth and thirteen cogs of 9 to 52, the finder
// window's first tooth ranges, with no step limit: a search that runs long.
inline FinderConstraints WidestSearch() {
    FinderConstraints constraints = ReferenceSearch();
    constraints.ringCount = 3;
    constraints.cogCount = 13;
    constraints.ringTeeth = {22, 56};
    constraints.cogTeeth = {9, 52};
    constraints.maxStepPercent.reset();
    return constraints;
}

} // namespace dentelo::testing
