#include "table_csv.h"

#include "design/gear_math.h"

#include <string_view>

namespace dentelo {

namespace {

constexpr std::string_view kFullStop = ".";

// The chart's number texts are padded on the left to line up in columns; a table cell holds
// the number alone.
std::string WithoutPadding(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first);
}

std::string Number(const Real48& value, int width, int decimals) {
    return WithoutPadding(FormatFixed(value, width, decimals, kFullStop));
}

// A speed as each end of the chart's speed range text writes it.
std::string SpeedText(const Real48& gear, std::uint8_t cadence, SpeedUnit unit) {
    return Number(SpeedIn(gear, cadence, unit), 4, 1);
}

} // namespace

std::string CsvField(const std::string& text) {
    if (text.find_first_of(",\"\r\n") == std::string::npos) {
        return text;
    }
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"') {
            out += '"';
        }
        out += c;
    }
    return out + "\"";
}

std::string GearTableCsv(const DesignRecord& record, const UnitChoice& units) {
    constexpr const char* kLineEnd = "\r\n";
    std::string out = kTableCsvHeader;
    out += kLineEnd;
    const int ringCount = RingCount(record);
    const int cogCount = CogCount(record);
    const Real48 wheel = record.WheelDia();
    // The same refusal as the chart's layout: without it there are no gears to list.
    if (ringCount == 0 || cogCount == 0 || wheel.IsZero() || wheel.IsNegative()) {
        return out;
    }
    for (int i = 1; i <= ringCount; ++i) {
        Real48 previous;
        for (int j = 1; j <= cogCount; ++j) {
            const Real48 gear = GearSize(wheel, record.Ring(i), record.Cog(j));
            const std::string fields[] = {
                std::to_string(i),
                std::to_string(j),
                std::to_string(record.Ring(i)),
                std::to_string(record.Cog(j)),
                WithoutPadding(GearSizeText(gear, kFullStop)),
                WithoutPadding(GearValueText(gear, units, kFullStop)),
                GearUnitSymbol(units.gear),
                SpeedText(gear, record.LoCade(), units.speed),
                SpeedText(gear, record.HiCade(), units.speed),
                SpeedUnitSymbol(units.speed),
                j >= 2 ? WithoutPadding(StepRatioText(StepRatio(previous, gear), kFullStop))
                       : std::string(),
            };
            bool first = true;
            for (const std::string& field : fields) {
                if (!first) {
                    out += ',';
                }
                first = false;
                out += CsvField(field);
            }
            out += kLineEnd;
            previous = gear;
        }
    }
    return out;
}

} // namespace dentelo
