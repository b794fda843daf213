#include "design_font.h"

namespace dentelo {

QFont DesignFont(bool bold) {
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(11);
    font.setBold(bold);
    return font;
}

} // namespace dentelo
