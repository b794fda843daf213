#include "main_window_bounds.h"

namespace dentelo {

QRect OuterRectOfBounds(const WindowBounds& bounds) {
    if (bounds.width <= 0 || bounds.height <= 0) {
        return {QPoint(bounds.left, bounds.top), kDesignOuterSize};
    }
    return {bounds.left, bounds.top, bounds.width, bounds.height};
}

WindowBounds BoundsOfOuterRect(const QRect& outer) {
    return {outer.left(), outer.top(), outer.width(), outer.height()};
}

} // namespace dentelo
