#include "hint_text.h"

#include <QWidget>

namespace dentelo {

QString TooltipOfHint(const QString& hint) {
    const qsizetype bar = hint.indexOf(u'|');
    return bar < 0 ? hint : hint.left(bar);
}

QString StatusOfHint(const QString& hint) {
    const qsizetype bar = hint.indexOf(u'|');
    return bar < 0 ? hint : hint.mid(bar + 1);
}

void SetHint(QWidget& control, const QString& hint, bool showsTooltip) {
    control.setStatusTip(StatusOfHint(hint));
    if (showsTooltip) {
        control.setToolTip(TooltipOfHint(hint));
    }
}

} // namespace dentelo
