/*
 * Builds the windows' fonts with sizes in pixels, so the screen's resolution does not change them,
 * while menus keep the desktop's font.
 */
#include "fonts.h"

#include "chart/canvas.h"

#include <QApplication>
#include <cmath>

namespace dentelo {

QFont DesignFont(const QString& family, int points, bool bold, bool italic) {
    QFont font(family);
    // Rounds to the nearest pixel: 10 points give 13.33, so 13.
    font.setPixelSize(static_cast<int>(std::lround(points * 96.0 / 72.0)));
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

QFont WindowFont(bool bold) {
    return DesignFont(kMsSansSerifFamily, 8, bold);
}

QFont DesktopMenuFont(const QWidget& widget) {
    QFont font = QApplication::font(&widget);
    font.setResolveMask(QFont::AllPropertiesResolved);
    return font;
}

} // namespace dentelo
