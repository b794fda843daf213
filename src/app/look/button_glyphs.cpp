#include "button_glyphs.h"

#include "chart/canvas.h"
#include "render/painter_canvas.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace dentelo {

namespace {

QPixmap BlankGlyph() {
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

} // namespace

QIcon CloseGlyph() {
    // An open door in its frame.
    QPixmap pixmap = BlankGlyph();
    QPainter painter(&pixmap);
    painter.setPen(QColor(64, 64, 64));
    painter.setBrush(QtColour(kWhite));
    painter.drawRect(3, 1, 10, 14);
    const QPolygon door({QPoint(3, 1), QPoint(9, 3), QPoint(9, 15), QPoint(3, 15)});
    painter.setBrush(QColor(160, 96, 32));
    painter.drawPolygon(door);
    painter.setPen(QtColour(kYellow));
    painter.drawPoint(7, 9);
    return QIcon(pixmap);
}

QIcon HelpGlyph() {
    // A question mark in a yellow bubble.
    QPixmap pixmap = BlankGlyph();
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QtColour(kOlive));
    painter.setBrush(QColor(255, 255, 160));
    painter.drawEllipse(QRectF(0.5, 0.5, 15, 15));
    QFont font(kTimesNewRomanFamily);
    font.setPixelSize(14);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(QtColour(kNavy));
    painter.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, "?");
    return QIcon(pixmap);
}

QIcon OkGlyph() {
    // A green check mark.
    QPixmap pixmap = BlankGlyph();
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(QtColour(kGreen), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(pen);
    QPainterPath tick;
    tick.moveTo(2.5, 8.5);
    tick.lineTo(6.5, 12.5);
    tick.lineTo(13.5, 3.5);
    painter.drawPath(tick);
    return QIcon(pixmap);
}

} // namespace dentelo
