#pragma once

#include <array>
#include <string>
#include <string_view>

namespace dentelo {

// A rim by its bead seat diameter in millimetres (the ISO/ETRTO number) and the names riders
// know it by.
struct RimSize {
    int beadSeat = 0;
    // The trade names, as the chooser shows them, for example "700C / 29″".
    const char* names = "";
};

inline constexpr int kMinTyreWidth = 18;
inline constexpr int kMaxTyreWidth = 75;

// The common rims, the most common first.
const std::array<RimSize, 12>& CommonRims();

// "622 (700C / 29″)": the chooser's text of a rim.
std::string RimLabel(const RimSize& rim);

struct TyreSize {
    int beadSeat = 0;
    int width = 0; // millimetres

    friend bool operator==(const TyreSize&, const TyreSize&) = default;
};

// The outcome of reading a typed tyre size: the size, or the message that tells why it could
// not be read.
struct TyreReading {
    bool ok = false;
    TyreSize size;
    std::string error;
};

// Reads "622-28" or "28-622" (ISO/ETRTO either way round), "700x28c", "650x38b", "650x23c"
// (the French sizes), and a rim's number or trade name with a width, such as "622 x 28" or
// "29″ x 50". Case, blanks and the sign × are free; the width is in millimetres, 18 to 75, and the
// rim one of CommonRims().
TyreReading ReadTyreSize(std::string_view text);

// The wheel diameter in tenths of an inch: (bead seat + 2 x width) / 25.4, halves away from zero,
// computed in integers.
int WheelDiameterTenths(const TyreSize& size);

// "26.7": the wheel diameter with one decimal and the given separator, as if typed into the
// wheel field.
std::string WheelDiameterText(const TyreSize& size, std::string_view decimalSeparator);

// "28-622": the ISO/ETRTO name of a size.
std::string TyreSizeName(const TyreSize& size);

} // namespace dentelo
