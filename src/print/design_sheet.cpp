#include "design_sheet.h"

#include "chart/chart_layout.h"
#include "design/windows1252.h"

namespace dentelo {

namespace {

constexpr const char* kHeadingPrefix = "Dentelo: ";
constexpr std::size_t kDocumentNameMax = 31;

// The heading in the description's own code page, one byte a character.
std::string HeadingBytes(const DesignSheet& sheet) {
    return kHeadingPrefix + sheet.description;
}

} // namespace

DesignSheet SheetOfBuffer(const TransferBuffer& buffer) {
    DesignSheet sheet;
    sheet.description = buffer.Desc();
    for (int i = 0; i < layout::kRings; ++i) {
        sheet.rings[i] = buffer.Ring(i + 1);
    }
    for (int j = 0; j < layout::kCogs; ++j) {
        sheet.cogs[j] = buffer.Cog(j + 1);
    }
    sheet.cogPositions = buffer.CogPositions();
    sheet.wheelDia = buffer.WheelDia();
    sheet.loCade = buffer.LoCade();
    sheet.hiCade = buffer.HiCade();
    return sheet;
}

DesignSheet BuildDesignSheet(const DesignState& state, const ChartTables& tables,
                             const SheetOptions& options) {
    DesignSheet sheet = SheetOfBuffer(state.buffer);
    sheet.tables = tables;
    const LayoutOutcome outcome =
        LayOutChart(state.record, DisplayOptionOfIndex(options.displayItem), kPrintArea,
                    options.decimalSeparator, sheet.tables);
    // The gear difference field shows the plain decimal number.
    sheet.gearDiffText = std::to_string(outcome.gearDifference);
    sheet.displayItem = options.displayItem;
    sheet.halfStepLines =
        ComputeHalfStepLines(sheet.tables.gearSizes, options.includes, options.decimalSeparator);
    return sheet;
}

std::string SheetHeading(const DesignSheet& sheet) {
    return Windows1252ToUtf8(HeadingBytes(sheet));
}

std::string SheetDocumentName(const DesignSheet& sheet) {
    // Cut before decoding, so no character is split.
    return Windows1252ToUtf8(HeadingBytes(sheet).substr(0, kDocumentNameMax));
}

} // namespace dentelo
