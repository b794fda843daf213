#pragma once

#include <QFont>

namespace dentelo {

// "MS Sans Serif" 8 point, the font of the main window and its controls, as 11 pixels (8 point
// at 96 pixels per inch) whatever the screen's resolution, so texts fit the fixed places. The
// font substitutions map the family to a font the desktop has.
QFont DesignFont(bool bold);

} // namespace dentelo
