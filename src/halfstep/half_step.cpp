#include "half_step.h"

#include "design/gear_math.h"

#include <algorithm>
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

void WriteLowLine(std::string& line, const WorkEntry& entry, const std::string& separator,
                  const UnitChoice& units) {
    line.clear();
    line.append("From ");
    if (units.gear == GearUnit::Inches) {
        AppendFixed(line, entry.size, 4, 1, separator);
        line.append("\"");
    } else {
        AppendFixed(line, GearValue(entry.size, units), 4, GearValueDecimals(units.gear),
                    separator);
        line.push_back(' ');
        line.append(GearUnitSymbol(units.gear));
    }
    line.append(" (low) ");
    AppendRingAndCog(line, entry);
}

void WriteStepLine(std::string& line, const Real48& ratio, const WorkEntry& entry, bool last,
                   const std::string& separator) {
    line.clear();
    line.append("it's  ");
    AppendFixed(line, ratio, 4, 2, separator);
    line.append("  to ");
    AppendRingAndCog(line, entry);
    line.append(last ? "." : " then");
}

} // namespace

std::vector<std::string> ComputeHalfStepLines(const GearSizeTable& gearSizes,
                                              const RingIncludes& includes,
                                              const std::string& decimalSeparator,
                                              const UnitChoice& units) {
    std::vector<std::string> lines;
    ComputeHalfStepLines(gearSizes, includes, decimalSeparator, lines, units);
    return lines;
}

void ComputeHalfStepLines(const GearSizeTable& gearSizes, const RingIncludes& includes,
                          const std::string& decimalSeparator, std::vector<std::string>& lines,
                          const UnitChoice& units) {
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
    // While empty entries remain behind entry i, the strictly smallest key from i on is the
    // first empty entry, so those steps of the sort only bring the empty entries forward. They
    // are made here in one pass, with exactly the exchanges the sort makes, and the sort goes
    // on from the first step that finds no empty entry behind it.
    int empty = 0;
    for (int k = 0; k < places; ++k) {
        empty += keys[k] == 0 ? 1 : 0;
    }
    for (int i = 0, next = 0; i < empty; ++i) {
        if (keys[i] != 0) {
            next = std::max(next, i + 1);
            while (keys[next] != 0) {
                ++next;
            }
            std::swap(keys[i], keys[next]);
            std::swap(work[i], work[next]);
        }
    }
    for (int i = empty; i < places - 1; ++i) {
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
    int first = 0;
    while (first < places && !(work[first].size > zero)) {
        ++first;
    }
    // Shrinking keeps the storage of the strings that stay.
    lines.resize(static_cast<std::size_t>(places - first));
    if (first == places) {
        return;
    }
    WriteLowLine(lines[0], work[first], decimalSeparator, units);
    for (int i = first + 1; i < places; ++i) {
        const Real48 ratio =
            Real48::FromExtended(work[i].size.ToExtended() / work[i - 1].size.ToExtended());
        WriteStepLine(lines[static_cast<std::size_t>(i - first)], ratio, work[i], i == places - 1,
                      decimalSeparator);
    }
}

} // namespace dentelo
