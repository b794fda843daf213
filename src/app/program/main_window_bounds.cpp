#include "main_window_bounds.h"

namespace dentelo {

QSize WindowSizeOfBounds(const WindowBounds& bounds, QSize designWindowSize) {
    return {designWindowSize.width() + bounds.width - kDesignOuterSize.width(),
            designWindowSize.height() + bounds.height - kDesignOuterSize.height()};
}

WindowBounds BoundsOfWindow(QPoint position, QSize windowSize, QSize designWindowSize) {
    return {position.x(), position.y(),
            windowSize.width() - designWindowSize.width() + kDesignOuterSize.width(),
            windowSize.height() - designWindowSize.height() + kDesignOuterSize.height()};
}

} // namespace dentelo
