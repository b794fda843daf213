#pragma once

#include <QFont>
#include <QString>

class QWidget;

namespace dentelo {

// A font of the given point size as the windows were laid out for it, at 96 pixels per inch:
// 8 points is 11 pixels high whatever the screen's resolution, so texts fit the fixed places.
// The families are those of the drawing interface (chart/canvas.h); the font substitutions map
// them to fonts the desktop has.
QFont DesignFont(const QString& family, int points, bool bold = false, bool italic = false);

// "MS Sans Serif" 8 point, the font of the windows and their controls.
QFont WindowFont(bool bold = false);

// The desktop's own menu font for `widget`, every property of it set so none comes from the
// bold window the menu stands in.
QFont DesktopMenuFont(const QWidget& widget);

} // namespace dentelo
