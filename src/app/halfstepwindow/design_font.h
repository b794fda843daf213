#pragma once

#include <QColor>
#include <QFont>
#include <QString>

namespace dentelo {

// A font of the given point size as the windows were laid out for it, at 96 pixels per inch:
// 8 points is 11 pixels high whatever the screen's resolution, so texts fit the fixed places.
QFont DesignFont(const QString& family, int points, bool bold = false, bool italic = false);

// The colours the windows name.
inline const QColor kMaroon(128, 0, 0);
inline const QColor kDesignRed(255, 0, 0);
inline const QColor kDesignBlue(0, 0, 255);

} // namespace dentelo
