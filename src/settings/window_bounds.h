#pragma once

namespace dentelo {

// A window's outer rectangle in screen pixels: frame and title bar included.
struct WindowBounds {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    friend bool operator==(const WindowBounds&, const WindowBounds&) = default;
};

// The bounds as the settings file keeps them: each value cut to 16 bits.
WindowBounds KeptBounds(const WindowBounds& bounds);

// The bounds moved to the middle of a screen of the given size, left and top at least 0: where
// the main window appears at its first showing.
WindowBounds CentredOnScreen(const WindowBounds& bounds, int screenWidth, int screenHeight);

} // namespace dentelo
