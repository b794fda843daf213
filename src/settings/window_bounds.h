#pragma once

#include "kept_settings.h"

namespace dentelo {

// A window's outer rectangle in screen pixels: frame and title bar included.
struct WindowBounds {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    friend bool operator==(const WindowBounds&, const WindowBounds&) = default;
};

// The main window's current bounds become the main window settings (cut to 16 bits, as the
// settings file keeps them).
void KeepMainWindowBounds(KeptSettings& settings, const WindowBounds& current);
// The bounds the main window takes from the main window settings.
WindowBounds ApplyMainWindowBounds(const KeptSettings& settings);

void KeepHalfStepBounds(KeptSettings& settings, const WindowBounds& current);
WindowBounds HalfStepBounds(const KeptSettings& settings);

// The bounds moved to the middle of a screen of the given size, left and top at least 0: where
// the main window appears at its first showing.
WindowBounds CentredOnScreen(const WindowBounds& bounds, int screenWidth, int screenHeight);

} // namespace dentelo
