#include "gear_math.h"

#include <charconv>

namespace dentelo {

Real48 SpeedDivisor() {
    return Real48::FromBytes({0x89, 0x1F, 0x85, 0xEB, 0x11, 0x28});
}

namespace {

template <typename Entry> int LeadingCount(Entry entry, int limit) {
    int count = 0;
    while (count < limit && entry(count + 1) != 0) {
        ++count;
    }
    return count;
}

template <typename Entry>
void Extremes(Entry entry, int count, std::uint16_t& largest, std::uint16_t& smallest) {
    largest = smallest = entry(1);
    for (int i = 2; i <= count; ++i) {
        const std::uint16_t value = entry(i);
        if (value > largest) {
            largest = value;
        }
        if (value < smallest) {
            smallest = value;
        }
    }
}

// The digits of round(|value| * 10^decimals), halves away from zero, as a decimal integer
// text. The common case is done in 64-bit integers; very large or very small magnitudes, which
// only damaged files give, go through the exact decimal expansion of the double.
std::string ScaledDigits(const Real48& value, int decimals) {
    std::uint64_t power = 1;
    for (int i = 0; i < decimals; ++i) {
        power *= 10;
    }
    const std::uint64_t significand = value.Significand();
    const int shift = value.BiasedExponent() - 129 - 39;
    if (shift < 0 && shift > -64 && decimals <= 4) {
        const std::uint64_t scaled = significand * power;
        const int drop = -shift;
        std::uint64_t whole = scaled >> drop;
        if ((scaled >> (drop - 1)) & 1) {
            ++whole;
        }
        return std::to_string(whole);
    }
    if (shift <= -64) {
        return "0";
    }
    // 40-bit significands with exponents of at most 126 are exact doubles, and their decimal
    // expansion ends within 200 places, so this text is exact before the rounding below. It is
    // written without the locale, whose decimal point could be anything.
    char buffer[512];
    const double magnitude = value.IsNegative() ? -value.ToDouble() : value.ToDouble();
    const auto written =
        std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::fixed, 200);
    const std::string text(buffer, written.ptr);
    const std::size_t point = text.find('.');
    std::string digits = text.substr(0, point) + text.substr(point + 1, decimals);
    if (text[point + 1 + decimals] >= '5') {
        int i = static_cast<int>(digits.size()) - 1;
        while (i >= 0 && digits[i] == '9') {
            digits[i--] = '0';
        }
        if (i < 0) {
            digits.insert(digits.begin(), '1');
        } else {
            ++digits[i];
        }
    }
    const std::size_t first = digits.find_first_not_of('0');
    return first == std::string::npos ? "0" : digits.substr(first);
}

} // namespace

int RingCount(const DesignRecord& record) {
    return LeadingCount([&](int i) { return record.Ring(i); }, layout::kRings);
}

int CogCount(const DesignRecord& record) {
    return LeadingCount([&](int i) { return record.Cog(i); }, layout::kCogs);
}

ToothRange ComputeToothRange(const DesignRecord& record, int ringCount, int cogCount) {
    ToothRange range;
    Extremes([&](int i) { return record.Ring(i); }, ringCount, range.largestRing,
             range.smallestRing);
    Extremes([&](int i) { return record.Cog(i); }, cogCount, range.largestCog, range.smallestCog);
    const int difference =
        (range.largestRing - range.smallestRing) + (range.largestCog - range.smallestCog);
    range.gearDifference = static_cast<std::int16_t>(difference);
    return range;
}

Real48 GearSize(const Real48& wheelDia, std::uint16_t ringTeeth, std::uint16_t cogTeeth) {
    const Extended quotient = wheelDia.ToExtended() / static_cast<Extended>(cogTeeth);
    return Real48::FromExtended(quotient * static_cast<Extended>(ringTeeth));
}

Real48 StepRatio(const Real48& previousGear, const Real48& gear) {
    return Real48::FromExtended(previousGear.ToExtended() / gear.ToExtended());
}

Real48 Speed(const Real48& gear, std::uint8_t cadence) {
    const Extended product = gear.ToExtended() * static_cast<Extended>(cadence);
    return Real48::FromExtended(product / SpeedDivisor().ToExtended());
}

std::string FormatFixed(const Real48& value, int width, int decimals,
                        std::string_view decimalSeparator) {
    std::string digits = value.IsZero() ? std::string("0") : ScaledDigits(value, decimals);
    if (static_cast<int>(digits.size()) <= decimals) {
        digits.insert(0, static_cast<std::size_t>(decimals + 1) - digits.size(), '0');
    }
    std::string text;
    if (value.IsNegative() && digits.find_first_not_of('0') != std::string::npos) {
        text.push_back('-');
    }
    const std::size_t wholeLength = digits.size() - static_cast<std::size_t>(decimals);
    text.append(digits, 0, wholeLength);
    if (decimals > 0) {
        text.append(decimalSeparator);
        text.append(digits, wholeLength, std::string::npos);
    }
    // The width counts characters, and a separator may take more than one byte in UTF-8.
    int length = 0;
    for (unsigned char c : text) {
        length += (c & 0xC0) != 0x80;
    }
    if (length < width) {
        text.insert(0, static_cast<std::size_t>(width - length), ' ');
    }
    return text;
}

std::string GearSizeText(const Real48& gear, std::string_view decimalSeparator) {
    return FormatFixed(gear, 5, 1, decimalSeparator);
}

std::string StepRatioText(const Real48& ratio, std::string_view decimalSeparator) {
    return FormatFixed(ratio, 4, 2, decimalSeparator);
}

std::string SpeedRangeText(const Real48& lowSpeed, const Real48& highSpeed,
                           std::string_view decimalSeparator) {
    return FormatFixed(lowSpeed, 4, 1, decimalSeparator) + " to " +
           FormatFixed(highSpeed, 4, 1, decimalSeparator);
}

} // namespace dentelo
