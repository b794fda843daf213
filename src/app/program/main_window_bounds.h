#pragma once

#include "app/settings/window_bounds.h"

#include <QRect>
#include <QSize>

namespace dentelo {

// The main window's outer size at its design: frame, title bar and menu bar included.
inline constexpr QSize kDesignOuterSize{600, 439};

// The outer rectangle the main window takes from the kept bounds. A size without area (a
// damaged or hand-edited settings file) would give a window nobody can see or reach, so it
// gives the design size instead.
QRect OuterRectOfBounds(const WindowBounds& bounds);

// The bounds the settings keep for a window whose outer rectangle (its frame geometry) is
// `outer`.
WindowBounds BoundsOfOuterRect(const QRect& outer);

} // namespace dentelo
