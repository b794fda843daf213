/*
 * Paints one-pixel frames and two-pixel separator lines in the palette's dark and light colours,
 * looked up at each painting. A panel draws both its frames with the same function, the inner one
 * moved inwards by the outer frame and the border.
 */
#include "bevels.h"

#include <QPainter>
#include <QPalette>

namespace dentelo {

void DrawBevel(QPainter& painter, const QRect& rect, BevelPanel::Bevel bevel,
               const QPalette& palette) {
    if (bevel == BevelPanel::Bevel::None) {
        return;
    }
    const QColor shadow = palette.color(QPalette::Dark);
    const QColor light = palette.color(QPalette::Light);
    const bool lowered = bevel == BevelPanel::Bevel::Lowered;
    const QColor topLeft = lowered ? shadow : light;
    const QColor bottomRight = lowered ? light : shadow;
    painter.setPen(topLeft);
    painter.drawLine(rect.left(), rect.top(), rect.right(), rect.top());
    painter.drawLine(rect.left(), rect.top(), rect.left(), rect.bottom());
    // Drawn second, so the corners shared at top right and bottom left take this colour.
    painter.setPen(bottomRight);
    painter.drawLine(rect.left(), rect.bottom(), rect.right(), rect.bottom());
    painter.drawLine(rect.right(), rect.top(), rect.right(), rect.bottom());
}

BevelPanel::BevelPanel(Bevel outer, Bevel inner, int borderWidth, QWidget* parent)
    : QWidget(parent), m_outer(outer), m_inner(inner), m_borderWidth(borderWidth) {}

void BevelPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QRect frame = rect();
    DrawBevel(painter, frame, m_outer, palette());
    // Only an outer frame that was drawn takes a pixel: at width 100 with border 2 the inner frame
    // spans columns 3 to 96, or 2 to 97 without an outer frame.
    if (m_outer != Bevel::None) {
        frame.adjust(1, 1, -1, -1);
    }
    frame.adjust(m_borderWidth, m_borderWidth, -m_borderWidth, -m_borderWidth);
    DrawBevel(painter, frame, m_inner, palette());
}

BevelLine::BevelLine(BevelPanel::Bevel style, QWidget* parent) : QWidget(parent), m_style(style) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void BevelLine::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QColor shadow = palette().color(QPalette::Dark);
    const QColor light = palette().color(QPalette::Light);
    // None counts as lowered here, whereas DrawBevel draws nothing for it.
    const bool lowered = m_style != BevelPanel::Bevel::Raised;
    painter.setPen(lowered ? shadow : light);
    painter.drawLine(0, 0, width() - 1, 0);
    painter.setPen(lowered ? light : shadow);
    painter.drawLine(0, 1, width() - 1, 1);
}

} // namespace dentelo
