#include "bevel_line.h"

#include <QPainter>
#include <QPalette>

namespace dentelo {

BevelLine::BevelLine(BevelPanel::Bevel style, QWidget* parent) : QWidget(parent), m_style(style) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void BevelLine::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QColor shadow = palette().color(QPalette::Dark);
    const QColor light = palette().color(QPalette::Light);
    const bool lowered = m_style != BevelPanel::Bevel::Raised;
    painter.setPen(lowered ? shadow : light);
    painter.drawLine(0, 0, width() - 1, 0);
    painter.setPen(lowered ? light : shadow);
    painter.drawLine(0, 1, width() - 1, 1);
}

} // namespace dentelo
