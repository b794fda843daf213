#include "design/gear_math.h"
#include "design/windows1252.h"
#include "design_report.h"
#include "report_texts.h"

#include <charconv>
#include <cstdio>
#include <vector>

namespace dentelo {

namespace {

// The shortest text that reads back as the same double, with a full stop whatever the locale.
std::string Number(const Real48& value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value.ToDouble());
    return std::string(buffer, result.ptr);
}

template <typename Range, typename Item> std::string Array(const Range& range, Item item) {
    std::string out = "[";
    bool first = true;
    for (const auto& element : range) {
        if (!first) {
            out += ", ";
        }
        first = false;
        out += item(element);
    }
    return out + "]";
}

} // namespace

std::string JsonReport(const DesignReport& report) {
    const DesignRecord& r = report.record;
    const auto integer = [](int value) { return std::to_string(value); };
    std::string out = "{\n";
    const auto field = [&out](const char* key, const std::string& value, bool last = false) {
        out += "  \"";
        out += key;
        out += "\": ";
        out += value;
        out += last ? "\n" : ",\n";
    };
    const int rings[] = {r.Ring(1), r.Ring(2), r.Ring(3)};
    // A design the record holds lists the record's nine cog positions, a longer one all 13.
    const int cogPositions = r.CogPositions();
    std::vector<int> cogs;
    for (int j = 1; j <= cogPositions; ++j) {
        cogs.push_back(r.Cog(j));
    }
    field("description", JsonString(Windows1252ToUtf8(r.Desc())));
    field("rings", Array(rings, integer));
    field("cogs", Array(cogs, integer));
    field("wheel_diameter", Number(r.WheelDia()));
    field("wheel_bytes", JsonString(r.WheelDia().Hex()));
    field("low_cadence", integer(r.LoCade()));
    field("high_cadence", integer(r.HiCade()));
    field("display_mode", integer(r.DispMode()));
    // Only a report in other units says which: the default report stays as it always was.
    if (!report.units.IsDefault()) {
        field("gear_unit", JsonString(GearUnitWord(report.units.gear)));
        field("speed_unit", JsonString(SpeedUnitWord(report.units.speed)));
        field("crank_tenths", integer(report.units.crankTenths));
    }
    field("half_step_on_top", integer(r.HSOnTop()));
    field("ring_count", integer(report.ringCount));
    field("cog_count", integer(report.cogCount));
    field("gear_difference", integer(report.outcome.gearDifference));
    field("half_step_enabled", report.outcome.halfStepEnabled ? "true" : "false");
    field("complete", report.outcome.complete ? "true" : "false");
    const std::string headings[] = {report.tables.firstHeading, report.tables.secondHeading};
    field("headings", Array(headings, JsonString));

    std::string cells = "[";
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < cogPositions; ++j) {
            const ChartCell& cell = report.tables.cells[i][j];
            cells += (i == 0 && j == 0) ? "\n    " : ",\n    ";
            cells += "{\"ring\": " + integer(i + 1) + ", \"cog\": " + integer(j + 1) +
                     ", \"x\": " + integer(cell.x) + ", \"y\": " + integer(cell.y) +
                     ", \"label\": " + JsonString(cell.label) +
                     ", \"ratio\": " + JsonString(cell.ratio) + "}";
        }
    }
    field("cells", cells + "\n  ]");

    std::string sizes = "[";
    for (int i = 0; i < 3; ++i) {
        sizes += i == 0 ? "\n    " : ",\n    ";
        const auto& ring = report.tables.gearSizes[i];
        sizes += Array(std::vector<Real48>(ring.begin(), ring.begin() + cogPositions),
                       [](const Real48& size) { return JsonString(size.Hex()); });
    }
    field("gear_sizes", sizes + "\n  ]");
    field("half_step", Array(report.halfStepLines, JsonString), true);
    return out + "}\n";
}

} // namespace dentelo
