#include "chart_comparison.h"

#include "design/extended.h"
#include "design/gear_math.h"

#include <optional>

namespace dentelo {

namespace {

constexpr int kVerticalMargin = 40;
constexpr int kTopLabel = 10;

struct Extremes {
    Real48 largest;
    Real48 smallest;
};

// The largest and smallest gear of a complete layout: its non-zero gear sizes.
Extremes ExtremesOf(const ChartTables& tables, int ringCount, int cogCount) {
    Extremes extremes{tables.gearSizes[0][0], tables.gearSizes[0][0]};
    for (int i = 0; i < ringCount; ++i) {
        for (int j = 0; j < cogCount; ++j) {
            const Real48& gear = tables.gearSizes[i][j];
            if (extremes.largest < gear) {
                extremes.largest = gear;
            }
            if (gear < extremes.smallest) {
                extremes.smallest = gear;
            }
        }
    }
    return extremes;
}

std::optional<std::int64_t> Truncate(Extended value) {
    constexpr Extended kLimit = static_cast<Extended>(std::int64_t{1} << 62);
    if (!(value > -kLimit && value < kLimit)) {
        return std::nullopt;
    }
    return static_cast<std::int64_t>(value);
}

// Puts every gear of the tables at its height on the shared scale, as the layout does on its
// own scale.
void Reposition(ChartTables& tables, int ringCount, int cogCount, Extended scale,
                std::int64_t baseLine) {
    for (int i = 0; i < ringCount; ++i) {
        for (int j = 0; j < cogCount; ++j) {
            const auto height = Truncate(ExtendedLn(tables.gearSizes[i][j].ToExtended()) * scale);
            tables.cells[i][j].y = static_cast<std::int16_t>(baseLine - (height ? *height : 0));
        }
    }
}

std::string Trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first);
}

} // namespace

std::string PercentChangeText(const Real48& from, const Real48& to,
                              const std::string& decimalSeparator) {
    const Extended change = (to.ToExtended() / from.ToExtended() - static_cast<Extended>(1)) *
                            static_cast<Extended>(100);
    const bool negative = change < static_cast<Extended>(0);
    const Real48 size = Real48::FromExtended(negative ? -change : change);
    const std::string digits = Trimmed(FormatFixed(size, 0, 1, decimalSeparator));
    if (digits.find_first_not_of("0" + decimalSeparator) == std::string::npos) {
        return digits + "%";
    }
    return (negative ? "-" : "+") + digits + "%";
}

void LayOutComparison(const DesignRecord& current, const DesignRecord& other, DisplayOption option,
                      ChartArea area, const std::string& decimalSeparator,
                      ChartComparison& comparison) {
    comparison = ChartComparison{};
    const int usedHeight = area.height - kComparisonFooterHeight;
    const ChartArea chartArea{area.width, usedHeight};
    if (!LayOutChart(current, option, chartArea, decimalSeparator, comparison.current).complete ||
        !LayOutChart(other, option, chartArea, decimalSeparator, comparison.other).complete) {
        comparison = ChartComparison{};
        return;
    }
    const int rings[2] = {RingCount(current), RingCount(other)};
    const int cogs[2] = {CogCount(current), CogCount(other)};
    const Extremes ofCurrent = ExtremesOf(comparison.current, rings[0], cogs[0]);
    const Extremes ofOther = ExtremesOf(comparison.other, rings[1], cogs[1]);
    const Real48 largest =
        ofCurrent.largest < ofOther.largest ? ofOther.largest : ofCurrent.largest;
    const Real48 smallest =
        ofOther.smallest < ofCurrent.smallest ? ofOther.smallest : ofCurrent.smallest;

    const Extended lnLargest = ExtendedLn(largest.ToExtended());
    Real48 scale = Real48::FromInt(15);
    if (!(largest == smallest)) {
        const Extended span = lnLargest - ExtendedLn(smallest.ToExtended());
        scale = Real48::FromExtended(static_cast<Extended>(usedHeight - kVerticalMargin) / span);
    }
    const Extended s = scale.ToExtended();
    const auto top = Truncate(lnLargest * s);
    if (!top) {
        comparison = ChartComparison{};
        return;
    }
    const std::int64_t baseLine = *top + kTopLabel;
    Reposition(comparison.current, rings[0], cogs[0], s, baseLine);
    Reposition(comparison.other, rings[1], cogs[1], s, baseLine);

    for (int i = 0; i < rings[0] && i < rings[1]; ++i) {
        for (int j = 0; j < cogs[0] && j < cogs[1]; ++j) {
            comparison.changes[i][j] =
                PercentChangeText(comparison.current.gearSizes[i][j],
                                  comparison.other.gearSizes[i][j], decimalSeparator);
        }
    }

    const auto range = [](const Extremes& e) {
        return Real48::FromExtended(e.largest.ToExtended() / e.smallest.ToExtended());
    };
    const auto gear = [&](const Real48& size) {
        return Trimmed(GearSizeText(size, decimalSeparator));
    };
    comparison.summary = "Low " + gear(ofCurrent.smallest) + " / " + gear(ofOther.smallest) +
                         ", high " + gear(ofCurrent.largest) + " / " + gear(ofOther.largest) +
                         " in, range " +
                         PercentChangeText(range(ofCurrent), range(ofOther), decimalSeparator);
    comparison.complete = true;
}

} // namespace dentelo
