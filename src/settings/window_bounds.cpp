#include "window_bounds.h"

#include <algorithm>
#include <cstdint>

namespace dentelo {

namespace {

std::int16_t Cut(int value) {
    return static_cast<std::int16_t>(value);
}

} // namespace

void KeepMainWindowBounds(KeptSettings& settings, const WindowBounds& current) {
    settings.mainLeft = Cut(current.left);
    settings.mainTop = Cut(current.top);
    settings.mainWidth = Cut(current.width);
    settings.mainHeight = Cut(current.height);
}

WindowBounds ApplyMainWindowBounds(const KeptSettings& settings) {
    return {settings.mainLeft, settings.mainTop, settings.mainWidth, settings.mainHeight};
}

void KeepHalfStepBounds(KeptSettings& settings, const WindowBounds& current) {
    settings.hsLeft = Cut(current.left);
    settings.hsTop = Cut(current.top);
    settings.hsWidth = Cut(current.width);
    settings.hsHeight = Cut(current.height);
}

WindowBounds HalfStepBounds(const KeptSettings& settings) {
    return {settings.hsLeft, settings.hsTop, settings.hsWidth, settings.hsHeight};
}

WindowBounds CentredOnScreen(const WindowBounds& bounds, int screenWidth, int screenHeight) {
    WindowBounds centred = bounds;
    centred.left = std::max(0, (screenWidth - bounds.width) / 2);
    centred.top = std::max(0, (screenHeight - bounds.height) / 2);
    return centred;
}

} // namespace dentelo
