#include "group_frame.h"

#include <QGroupBox>
#include <QStyle>
#include <QStyleFactory>

namespace dentelo {

void UseGroupFrame(QGroupBox& box) {
    // The classic style draws the frame that way; it applies to the box alone, not to the
    // controls in it.
    if (QStyle* classic = QStyleFactory::create(QStringLiteral("Windows"))) {
        classic->setParent(&box);
        box.setStyle(classic);
    }
}

} // namespace dentelo
