#pragma once

#include "chart/canvas.h"
#include "design_sheet.h"

namespace dentelo {

// The family of every text on the sheet; hosts map it to a font they have.
inline constexpr const char* kSheetFontFamily = kArialFamily;

// The spacing of the five lines of design values: the cell height of "TEXT" in Arial 10. A
// printer job measures it before its document begins and passes it on.
int MeasureLinePitch(Canvas& canvas);

// Draws the sheet in printer dots, with the origin at the printable area's top-left corner:
// the heading, the chart frame with its headings, labels and ratio column, the design values
// and, when "Gears" is selected, the half-step table in a second frame.
void ComposeDesignSheet(Canvas& canvas, const DesignSheet& sheet, int linePitch);

// The same, measuring the line pitch on `canvas` first.
void ComposeDesignSheet(Canvas& canvas, const DesignSheet& sheet);

} // namespace dentelo
