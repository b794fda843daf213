#include "tyre_size.h"

#include <optional>

namespace dentelo {

namespace {

// The shorter names a rim may be typed by, beside its bead seat number. The inch names that two
// rims share (20″ and 16″ with and without their fractions) go to the rim that carries that
// name alone.
struct RimAlias {
    const char* name;
    int beadSeat;
};

constexpr RimAlias kRimAliases[] = {
    {"700c", 622}, {"29", 622}, {"650b", 584}, {"27.5", 584}, {"26", 559},
    {"650c", 571}, {"27", 630}, {"24", 507},   {"20", 406},   {"16", 305},
};

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsCommonRim(int beadSeat) {
    for (const RimSize& rim : CommonRims()) {
        if (rim.beadSeat == beadSeat) {
            return true;
        }
    }
    return false;
}

// Lower case, without blanks and inch marks, with the multiplication sign as an x.
std::string Normalised(std::string_view text) {
    std::string out;
    for (std::size_t k = 0; k < text.size(); ++k) {
        const char c = text[k];
        if (text.substr(k, 2) == "\u00D7") {
            out.push_back('x');
            ++k;
        } else if (text.substr(k, 3) == "\u2033") {
            k += 2;
        } else if (c == ' ' || c == '\t' || c == '"') {
            continue;
        } else if (c >= 'A' && c <= 'Z') {
            out.push_back(static_cast<char>(c - 'A' + 'a'));
        } else {
            out.push_back(c);
        }
    }
    return out;
}

std::optional<int> Number(std::string_view digits) {
    if (digits.empty() || digits.size() > 4) {
        return std::nullopt;
    }
    int value = 0;
    for (char c : digits) {
        if (!IsDigit(c)) {
            return std::nullopt;
        }
        value = value * 10 + (c - '0');
    }
    return value;
}

TyreReading Failure(std::string_view text, std::string why) {
    TyreReading reading;
    reading.error = "\"" + std::string(text) + "\" is not a tyre size: " + why;
    return reading;
}

TyreReading Checked(std::string_view text, int beadSeat, int width) {
    if (!IsCommonRim(beadSeat)) {
        return Failure(text, "the rim " + std::to_string(beadSeat) + " is not in the list");
    }
    if (width < kMinTyreWidth || width > kMaxTyreWidth) {
        return Failure(text, "the width must be 18 to 75 mm");
    }
    TyreReading reading;
    reading.ok = true;
    reading.size = TyreSize{beadSeat, width};
    return reading;
}

const char* const kExpected = "write it like 622-28, 28-622 or 700x28c";

} // namespace

const std::array<RimSize, 12>& CommonRims() {
    static const std::array<RimSize, 12> rims{{
        {622, "700C / 29\u2033"},
        {584, "650B / 27.5\u2033"},
        {559, "26\u2033"},
        {571, "650C"},
        {590, "26 \u00D7 1 3/8"},
        {630, "27\u2033"},
        {635, "28 \u00D7 1 1/2"},
        {507, "24\u2033"},
        {406, "20\u2033"},
        {451, "20\u2033 \u00D7 1 1/8"},
        {349, "16\u2033 \u00D7 1 3/8"},
        {305, "16\u2033"},
    }};
    return rims;
}

std::string RimLabel(const RimSize& rim) {
    return std::to_string(rim.beadSeat) + " (" + rim.names + ")";
}

TyreReading ReadTyreSize(std::string_view text) {
    const std::string s = Normalised(text);
    if (s.empty()) {
        return Failure(text, kExpected);
    }
    const std::size_t dash = s.find('-');
    if (dash != std::string::npos) {
        const auto first = Number(std::string_view(s).substr(0, dash));
        const auto second = Number(std::string_view(s).substr(dash + 1));
        if (!first || !second) {
            return Failure(text, kExpected);
        }
        // The rim is the larger number: every rim is far above every width.
        return *first > *second ? Checked(text, *first, *second) : Checked(text, *second, *first);
    }
    const std::size_t cross = s.find('x');
    if (cross == std::string::npos) {
        return Failure(text, kExpected);
    }
    std::string rim = s.substr(0, cross);
    std::string width = s.substr(cross + 1);
    // The French sizes carry their letter behind the width: 700x28c, 650x38b.
    if (!width.empty() && (width.back() == 'b' || width.back() == 'c')) {
        const char letter = width.back();
        width.pop_back();
        if (rim == "700" || rim == "650") {
            rim.push_back(letter);
        } else if (!(rim.size() > 1 && rim.back() == letter)) {
            return Failure(text, kExpected);
        }
    }
    const auto widthValue = Number(width);
    if (!widthValue) {
        return Failure(text, kExpected);
    }
    if (rim == "700") {
        rim = "700c";
    }
    for (const RimAlias& alias : kRimAliases) {
        if (rim == alias.name) {
            return Checked(text, alias.beadSeat, *widthValue);
        }
    }
    const auto rimValue = Number(rim);
    if (!rimValue || *rimValue < 100) {
        return Failure(text, kExpected);
    }
    return Checked(text, *rimValue, *widthValue);
}

int WheelDiameterTenths(const TyreSize& size) {
    // Tenths of an inch are (bsd + 2w) * 100 / 254; the half is added before the integer
    // division, which rounds halves up for these positive values.
    const long long hundredths = (static_cast<long long>(size.beadSeat) + 2LL * size.width) * 100;
    return static_cast<int>((2 * hundredths + 254) / 508);
}

std::string WheelDiameterText(const TyreSize& size, std::string_view decimalSeparator) {
    const int tenths = WheelDiameterTenths(size);
    std::string text = std::to_string(tenths / 10);
    text.append(decimalSeparator);
    text.push_back(static_cast<char>('0' + tenths % 10));
    return text;
}

std::string TyreSizeName(const TyreSize& size) {
    return std::to_string(size.width) + "-" + std::to_string(size.beadSeat);
}

} // namespace dentelo
