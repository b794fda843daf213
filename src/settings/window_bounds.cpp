#include "window_bounds.h"

#include <algorithm>
#include <cstdint>

namespace dentelo {

namespace {

int Cut(int value) {
    return static_cast<std::int16_t>(value);
}

} // namespace

WindowBounds KeptBounds(const WindowBounds& bounds) {
    return {Cut(bounds.left), Cut(bounds.top), Cut(bounds.width), Cut(bounds.height)};
}

WindowBounds CentredOnScreen(const WindowBounds& bounds, int screenWidth, int screenHeight) {
    WindowBounds centred = bounds;
    centred.left = std::max(0, (screenWidth - bounds.width) / 2);
    centred.top = std::max(0, (screenHeight - bounds.height) / 2);
    return centred;
}

} // namespace dentelo
