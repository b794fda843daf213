#pragma once

#include "settings/window_bounds.h"

#include <QPoint>
#include <QSize>

namespace dentelo {

// The settings keep the main window's outer size, frame, title bar and menu bar included; at
// the design size that is 600 x 439 around a client area of 592 x 393. Qt sizes the window
// without its frame, so the sizes are converted through that designed frame, which keeps a
// round trip exact whatever frame the desktop draws.
inline constexpr QSize kDesignOuterSize{600, 439};

// The window size (as Qt sizes it) for the settings' outer bounds, given the window size that
// gives the design size.
QSize WindowSizeOfBounds(const WindowBounds& bounds, QSize designWindowSize);

// The outer bounds the settings keep for a window at `position` with `windowSize`.
WindowBounds BoundsOfWindow(QPoint position, QSize windowSize, QSize designWindowSize);

} // namespace dentelo
