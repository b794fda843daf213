#pragma once

class QWidget;

namespace dentelo {

// For measuring start-up: with DENTELO_QUIT_AFTER_FIRST_PAINT set to 1 in the environment, the
// program ends as soon as `window` has been painted for the first time, without closing it, so
// nothing is written. Otherwise nothing changes.
void QuitAfterFirstPaintWhenAsked(QWidget& window);

} // namespace dentelo
