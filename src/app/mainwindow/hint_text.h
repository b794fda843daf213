#pragma once

#include <QString>

class QWidget;

namespace dentelo {

// A hint "short|long": the part before the first "|" is the tooltip, the part after it goes to
// the status line. A hint without "|" is both.
QString TooltipOfHint(const QString& hint);
QString StatusOfHint(const QString& hint);

// Gives a control its status-line text, and its tooltip when it shows one.
void SetHint(QWidget& control, const QString& hint, bool showsTooltip = false);

} // namespace dentelo
