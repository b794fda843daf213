#pragma once

#include "chart/chart_tables.h"
#include "design/design_record.h"
#include "design/real48.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace dentelo {

// Everything the printed design sheet shows, gathered by the caller after laying the chart out
// for print and refreshing the half-step list. The sheet reads it and changes nothing.
struct DesignSheet {
    // The transfer buffer's values.
    std::string description; // Windows-1252 bytes, at most 25
    std::array<std::uint16_t, layout::kRings> rings{};
    std::array<std::uint16_t, layout::kCogs> cogs{};
    Real48 wheelDia;
    std::uint8_t loCade = 0;
    std::uint8_t hiCade = 0;
    // The text the gear difference field shows; its blanks on either side are not printed.
    std::string gearDiffText;
    // The selected display item: 0 "Gears" brings in the half-step section, anything else
    // (1 "Speeds", or -1 for none) leaves it out.
    int displayItem = 0;
    ChartTables tables;
    std::vector<std::string> halfStepLines; // UTF-8, in list order
};

// The sheet with the design values of the transfer buffer filled in; the rest stays empty.
DesignSheet SheetOfBuffer(const TransferBuffer& buffer);

// "Dentelo: " followed by the description, in UTF-8 for drawing.
std::string SheetHeading(const DesignSheet& sheet);

// The print job's name: the heading cut to its first 31 characters, in UTF-8.
std::string SheetDocumentName(const DesignSheet& sheet);

} // namespace dentelo
