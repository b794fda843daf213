#include "design_font.h"

namespace dentelo {

QFont DesignFont(bool bold) {
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSize(8);
    font.setBold(bold);
    return font;
}

} // namespace dentelo
