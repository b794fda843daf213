#pragma once

#include "canvas.h"
#include "chart_comparison.h"

#include <string>

namespace dentelo {

// The names the legend of a compared chart gives the two designs.
struct ComparisonLegend {
    std::string current;
    std::string other;
};

// Draws the chart of the current design as PaintChart does, each compared gear beside the
// current design's gears of its ring, the change of each gear after its label when
// `showChanges`, and at the bottom of the chart surface the legend and the summary line.
// plotWidth and plotHeight are the area the comparison was laid out for.
void PaintComparison(Canvas& canvas, const ChartComparison& comparison, int plotWidth,
                     int plotHeight, const ComparisonLegend& legend, bool showChanges);

} // namespace dentelo
