#include "find_report.h"

#include "design/gear_math.h"

namespace dentelo {

namespace {

// A gear size text as the chart writes it, without the padding in front.
std::string GearText(const Real48& gear) {
    const std::string text = GearSizeText(gear, ".");
    return text.substr(text.find_first_not_of(' '));
}

std::string StepText(const ToothRatio& ratio) {
    const std::string text = RatioText(ratio, ".");
    return text.substr(text.find_first_not_of(' '));
}

std::string Teeth(const std::vector<std::uint16_t>& teeth, const char* separator) {
    std::string out;
    for (std::size_t i = 0; i < teeth.size(); ++i) {
        if (i > 0) {
            out += separator;
        }
        out += std::to_string(teeth[i]);
    }
    return out;
}

// The option whose value excluded the most, or what else left no candidate.
const char* ExcludingName(FinderConstraint constraint) {
    switch (constraint) {
    case FinderConstraint::ToothRanges:
        return "tooth ranges";
    case FinderConstraint::CassetteList:
        return "cassette list";
    case FinderConstraint::LowestGear:
        return "low-max";
    case FinderConstraint::HighestGear:
        return "high-min";
    case FinderConstraint::GearDifference:
        return "max-diff";
    case FinderConstraint::CogStep:
        return "max-step";
    case FinderConstraint::None:
        break;
    }
    return "";
}

} // namespace

std::string FindJsonReport(const FinderResult& result) {
    std::string out = "{\"results\": [";
    for (std::size_t i = 0; i < result.designs.size(); ++i) {
        const FoundDesign& design = result.designs[i];
        out += i == 0 ? "\n" : ",\n";
        out += "  {\"rings\": [" + Teeth(design.rings, ", ") + "], \"cogs\": [" +
               Teeth(design.cogs, ", ") + "], \"low\": \"" + GearText(design.low) +
               "\", \"high\": \"" + GearText(design.high) + "\", \"largest_step\": \"" +
               StepText(design.largestStep) +
               "\", \"gear_difference\": " + std::to_string(design.gearDifference) + "}";
    }
    out += result.designs.empty() ? "]" : "\n]";
    if (result.designs.empty() && result.mostExcluding != FinderConstraint::None) {
        out += ", \"most_excluding\": \"" + std::string(ExcludingName(result.mostExcluding)) + "\"";
    }
    return out + "}\n";
}

std::string FindTextReport(const FinderResult& result) {
    if (result.designs.empty()) {
        return "No design meets the constraints; " +
               std::string(ExcludingName(result.mostExcluding)) + " excluded the most.\n";
    }
    std::string out;
    for (const FoundDesign& design : result.designs) {
        out += Teeth(design.rings, "-") + " x " + Teeth(design.cogs, "-") + ": low " +
               GearText(design.low) + ", high " + GearText(design.high) + ", largest step " +
               StepText(design.largestStep) + ", gear difference " +
               std::to_string(design.gearDifference) + "\n";
    }
    return out;
}

} // namespace dentelo
