#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace dentelo {

struct Color {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    friend bool operator==(const Color&, const Color&) = default;
};

constexpr Color kBlack{0, 0, 0};
constexpr Color kMaroon{128, 0, 0};
constexpr Color kGreen{0, 128, 0};

struct Font {
    std::string family;
    // A size of n points is n * dpi / 72 device units high, rounded.
    int pointSize = 8;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    Color color = kBlack;
    friend bool operator==(const Font&, const Font&) = default;
};

// The one drawing surface of the chart and of the printed sheet: the screen, a printer, a PDF,
// or a recording for the tests. Texts are UTF-8 and placed by the top-left corner of their cell.
class Canvas {
public:
    virtual ~Canvas() = default;
    virtual void SetFont(const Font& font) = 0;
    // Advance width and cell height (ascent plus descent) in the font in force.
    virtual int TextWidth(std::string_view text) = 0;
    virtual int TextHeight(std::string_view text) = 0;
    // Fills the text's cell with the surface's background first, so a later text hides what
    // it overlaps of an earlier one. An empty text draws nothing.
    virtual void DrawText(int x, int y, std::string_view text) = 0;
    // An outline one unit wide; right and bottom are exclusive.
    virtual void DrawRectangle(int left, int top, int right, int bottom) = 0;
};

} // namespace dentelo
