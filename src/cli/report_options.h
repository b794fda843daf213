#pragma once

#include "chart/chart_layout.h"
#include "design/units.h"
#include "halfstep/half_step.h"

#include <optional>
#include <string>
#include <vector>

namespace dentelo {

struct ReportOptions {
    std::optional<DisplayOption> mode; // the file's own option when absent
    ChartArea area{339, 328};
    RingIncludes includes{{true, true, false}};
    bool json = false;
    // --help: the usage is printed on standard output, and nothing else is done.
    bool help = false;
    std::string pdfPath; // empty: no PDF
    std::string designPath;
    // The units of the labels, headings and half-step lines.
    UnitChoice units;
    // --tyre SIZE: the wheel diameter of the size is printed, and nothing else is done.
    std::optional<std::string> tyreSize;
};

inline constexpr const char* kReportUsage =
    "usage: dentelo-report [--mode gears|speeds] [--area WxH | --print] [--include LIST] "
    "[--json] [--pdf OUT.pdf] [--gear-unit inches|development|gain] [--speed-unit mph|kmh] "
    "[--crank MM] FILE.dgn | --tyre SIZE";

// Empty when the arguments are not a valid command line.
std::optional<ReportOptions> ParseReportOptions(const std::vector<std::string>& arguments);

} // namespace dentelo
