#include "half_step.h"

#include "design/gear_math.h"

#include <utility>

namespace dentelo {

namespace {

struct WorkEntry {
    Real48 size;
    std::int64_t order = 0;
    int cog = 0;
    int ring = 0;
};

void AppendRingAndCog(std::string& line, const WorkEntry& entry) {
    line.append("CR");
    line.push_back(static_cast<char>('0' + entry.ring));
    line.append(", FW");
    if (entry.cog >= 10) {
        line.push_back('1');
    }
    line.push_back(static_cast<char>('0' + entry.cog % 10));
}

std::string LowLine(const WorkEntry& entry, const std::string& separator) {
    std::string line;
    line.reserve(32);
    line.append("From ");
    AppendFixed(line, entry.size, 4, 1, separator);
    line.append("\" (low) ");
    AppendRingAndCog(line, entry);
    return line;
}

std::string StepLine(const Real48& ratio, const WorkEntry& entry, bool last,
                     const std::string& separator) {
    std::string line;
    line.reserve(32);
    line.append("it's  ");
    AppendFixed(line, ratio, 4, 2, separator);
    line.append("  to ");
    AppendRingAndCog(line, entry);
    line.append(last ? "." : " then");
    return line;
}

} // namespace

std::vector<std::string> ComputeHalfStepLines(const GearSizeTable& gearSizes,
                                              const RingIncludes& includes,
                                              const std::string& decimalSeparator) {
    // The work list has a place for every gear of the cog positions in use, ring after ring:
    // 27 for a design the record holds, 39 beyond it. The positions of the empty places take
    // part in the sort below, so the nine-cog list keeps its 27 places.
    const int cogPositions = CogPositionsOf(gearSizes);
    const int places = 3 * cogPositions;
    std::array<WorkEntry, 3 * layout::kCogs> work{};
    const Real48 zero;
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < cogPositions; ++c) {
            const Real48& size = gearSizes[r][c];
            if (includes.ring[r] && size > zero) {
                work[r * cogPositions + c] = WorkEntry{size, size.OrderKey(), c + 1, r + 1};
            }
        }
    }
    // This exact selection sort decides the order of equal gears, which a stable sort would
    // list the other way round. It runs on the keys alone and moves whole entries as it goes.
    std::array<std::int64_t, 3 * layout::kCogs> keys{};
    for (int k = 0; k < places; ++k) {
        keys[k] = work[k].order;
    }
    for (int i = 0; i < places - 1; ++i) {
        int best = i;
        std::int64_t bestKey = keys[i];
        for (int j = i + 1; j < places; ++j) {
            if (keys[j] < bestKey) {
                bestKey = keys[j];
                best = j;
            }
        }
        if (best != i) {
            std::swap(keys[i], keys[best]);
            std::swap(work[i], work[best]);
        }
    }
    std::vector<std::string> lines;
    int first = 0;
    while (first < places && !(work[first].size > zero)) {
        ++first;
    }
    if (first == places) {
        return lines;
    }
    lines.reserve(static_cast<std::size_t>(places - first));
    lines.push_back(LowLine(work[first], decimalSeparator));
    for (int i = first + 1; i < places; ++i) {
        const Real48 ratio =
            Real48::FromExtended(work[i].size.ToExtended() / work[i - 1].size.ToExtended());
        lines.push_back(StepLine(ratio, work[i], i == places - 1, decimalSeparator));
    }
    return lines;
}

} // namespace dentelo
