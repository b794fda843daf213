#pragma once

#include <QFont>

namespace dentelo {

// "MS Sans Serif" 8 point, the font of the main window and its controls; the font
// substitutions map it to a font the desktop has.
QFont DesignFont(bool bold);

} // namespace dentelo
