#include "comparison_painting.h"

#include "chart_painting.h"

#include <algorithm>
#include <vector>

namespace dentelo {

namespace {

constexpr int kGap = 4;
constexpr const char* kLegendMark = "\u25A0 ";

} // namespace

void PaintComparison(Canvas& canvas, const ChartComparison& comparison, int plotWidth,
                     int plotHeight, const ComparisonLegend& legend, bool showChanges) {
    const Font labelFont = ChartFont(kCurrentDesignColor, true, false);
    const Font otherFont = ChartFont(kComparedDesignColor, true, false);
    const Font changeFont = ChartFont(kGearChangeColor, false, true);
    const auto widestOf = [&canvas](const auto& cells, const Font& font) {
        canvas.SetFont(font);
        int widest = 0;
        for (const ChartCell& cell : cells) {
            widest = std::max(widest, cell.label.empty() ? 0 : canvas.TextWidth(cell.label));
        }
        return widest;
    };

    // Each ring's column holds the current design's gears with their changes and, right of the
    // widest of them, the compared design's gears of that ring. The columns follow one another
    // as wide as they need, so that no label of one design hides the other's.
    ChartTables current = comparison.current;
    const std::size_t rings = current.cells.size();
    std::vector<int> changeX(rings, 0);
    std::vector<int> otherX(rings, 0);
    int columnX = current.cells[0][0].x;
    for (std::size_t i = 0; i < rings; ++i) {
        int widest = widestOf(current.cells[i], labelFont);
        changeX[i] = columnX + widest + kGap;
        if (showChanges) {
            int widestChange = 0;
            canvas.SetFont(changeFont);
            for (const std::string& change : comparison.changes[i]) {
                widestChange =
                    std::max(widestChange, change.empty() ? 0 : canvas.TextWidth(change));
            }
            if (widestChange > 0) {
                widest += kGap + widestChange;
            }
        }
        otherX[i] = columnX + (widest > 0 ? widest + kGap : 0);
        const int otherWidest = widestOf(comparison.other.cells[i], otherFont);
        for (ChartCell& cell : current.cells[i]) {
            if (!cell.label.empty()) {
                cell.x = static_cast<std::int16_t>(columnX);
            }
        }
        columnX = otherX[i] + otherWidest + 3 * kGap;
    }

    PaintChart(canvas, current, plotWidth);
    for (std::size_t i = 0; i < rings; ++i) {
        if (showChanges) {
            canvas.SetFont(changeFont);
            for (std::size_t j = 0; j < current.cells[i].size(); ++j) {
                canvas.DrawText(changeX[i], current.cells[i][j].y, comparison.changes[i][j]);
            }
        }
        canvas.SetFont(otherFont);
        for (const ChartCell& cell : comparison.other.cells[i]) {
            canvas.DrawText(otherX[i], cell.y, cell.label);
        }
    }

    const int bottom = plotHeight - 2;
    canvas.SetFont(labelFont);
    const int line = canvas.TextHeight(comparison.summary);
    const int legendY = bottom - 2 * line;
    const std::string currentName = kLegendMark + legend.current;
    canvas.DrawText(6, legendY, currentName);
    const int otherNameX = 6 + canvas.TextWidth(currentName) + 3 * kGap;
    canvas.SetFont(otherFont);
    canvas.DrawText(otherNameX, legendY, kLegendMark + legend.other);
    canvas.SetFont(ChartFont(kBlack, false, false));
    canvas.DrawText(6, bottom - line, comparison.summary);
}

} // namespace dentelo
