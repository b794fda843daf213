#include "button_glyphs.h"

#include "chart/canvas.h"
#include "render/painter_canvas.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <functional>

namespace dentelo {

namespace {

// How a glyph's drawing is placed on the pixels: on the pixel grid, with whole coordinates
// naming pixels as an unsmoothed drawing names them, or as a smooth drawing whose coordinates
// are points of the plane.
enum class Grid { Pixels, Plane };

// The glyph at `scale` device pixels to the grid's pixel. At scale 1 it is the 16 x 16 picture
// drawn as designed; a screen of a higher device pixel ratio takes a larger one, drawn afresh
// so its edges stay as hard as the small one's rather than being blurred by enlarging it.
QPixmap Drawn(int scale, Grid grid, const std::function<void(QPainter&)>& draw) {
    QPixmap pixmap(16 * scale, 16 * scale);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    if (scale != 1) {
        painter.scale(scale, scale);
        if (grid == Grid::Pixels) {
            // A one-pixel line through a whole coordinate covers that pixel of the grid; widened
            // with the scale it is centred on the middle of the enlarged pixel.
            painter.translate(0.5, 0.5);
        }
    }
    draw(painter);
    return pixmap;
}

QIcon GlyphIcon(Grid grid, const std::function<void(QPainter&)>& draw) {
    QIcon icon;
    for (const int scale : {1, 2, 3}) {
        icon.addPixmap(Drawn(scale, grid, draw));
    }
    return icon;
}

} // namespace

QIcon CloseGlyph() {
    // An open door in its frame.
    return GlyphIcon(Grid::Pixels, [](QPainter& painter) {
        painter.setPen(QColor(64, 64, 64));
        painter.setBrush(QtColour(kWhite));
        painter.drawRect(3, 1, 10, 14);
        const QPolygon door({QPoint(3, 1), QPoint(9, 3), QPoint(9, 15), QPoint(3, 15)});
        painter.setBrush(QColor(160, 96, 32));
        painter.drawPolygon(door);
        painter.setPen(QtColour(kYellow));
        painter.drawPoint(7, 9);
    });
}

QIcon HelpGlyph() {
    // A question mark in a yellow bubble.
    return GlyphIcon(Grid::Plane, [](QPainter& painter) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QtColour(kOlive));
        painter.setBrush(QColor(255, 255, 160));
        painter.drawEllipse(QRectF(0.5, 0.5, 15, 15));
        QFont font(InstalledFamily(kTimesNewRomanFamily));
        font.setPixelSize(14);
        font.setBold(true);
        painter.setFont(font);
        painter.setPen(QtColour(kNavy));
        painter.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, "?");
    });
}

QIcon OkGlyph() {
    // A green check mark.
    return GlyphIcon(Grid::Plane, [](QPainter& painter) {
        painter.setRenderHint(QPainter::Antialiasing);
        QPen pen(QtColour(kGreen), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        painter.setPen(pen);
        QPainterPath tick;
        tick.moveTo(2.5, 8.5);
        tick.lineTo(6.5, 12.5);
        tick.lineTo(13.5, 3.5);
        painter.drawPath(tick);
    });
}

} // namespace dentelo
