#pragma once

#include "chart/chart_layout.h"
#include "chart/design_fixtures.h"
#include "design/design_transfer.h"
#include "halfstep/half_step.h"
#include "print/design_sheet.h"

#include <initializer_list>
#include <string>

namespace dentelo::testing {

// Rings 53, 39; cogs 12 to 21; wheel 27.0; cadences 60 and 100.
inline DesignRecord PrintedDesign() {
    DesignRecord record = MakeDesign({53, 39}, {12, 13, 14, 15, 17, 19, 21});
    record.SetHiCade(100);
    return record;
}

// What the print command gathers: the record's values through the transfer buffer, the print
// layout of the chart, the gear difference field's text and the half-step list.
inline DesignSheet PrintSheetOf(const DesignRecord& record, int displayItem,
                                RingIncludes includes = {},
                                const std::string& decimalSeparator = ".") {
    DesignState state;
    state.record = record;
    bool keptOnTop = false;
    RecordToBuffer(state, keptOnTop);
    DesignSheet sheet = SheetOfBuffer(state.buffer);
    const LayoutOutcome outcome = LayOutChart(record, DisplayOptionOfIndex(displayItem), kPrintArea,
                                              decimalSeparator, sheet.tables);
    sheet.gearDiffText = std::to_string(outcome.gearDifference);
    sheet.displayItem = displayItem;
    sheet.halfStepLines = ComputeHalfStepLines(sheet.tables.gearSizes, includes, decimalSeparator);
    return sheet;
}

} // namespace dentelo::testing
