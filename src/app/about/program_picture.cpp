#include "program_picture.h"

#include <QPainter>
#include <QPolygonF>
#include <QVector>

#include <cmath>
#include <numbers>

namespace dentelo {

namespace {

// The 16 colours of the standard palette.
const QVector<QRgb> kSixteenColours{
    qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
    qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
    qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
    qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255),
};

// A toothed wheel: `teeth` flat-topped teeth standing `depth` above the root circle.
QPolygonF Sprocket(QPointF centre, double radius, double depth, int teeth) {
    QPolygonF outline;
    const double step = 2 * std::numbers::pi / teeth;
    for (int i = 0; i < teeth; ++i) {
        const double a = i * step;
        const double corners[4][2] = {{a, radius - depth},
                                      {a + step * 0.25, radius},
                                      {a + step * 0.55, radius},
                                      {a + step * 0.8, radius - depth}};
        for (const auto& [angle, r] : corners) {
            outline << centre + QPointF(r * std::cos(angle), r * std::sin(angle));
        }
    }
    return outline;
}

void DrawSprocket(QPainter& painter, QPointF centre, double radius, int teeth, QColor body,
                  QColor hub) {
    painter.setPen(QColor(0, 0, 0));
    painter.setBrush(body);
    painter.drawPolygon(Sprocket(centre, radius, 3, teeth));
    painter.setBrush(hub);
    painter.drawEllipse(centre, radius * 0.35, radius * 0.35);
    painter.setBrush(QColor(0, 0, 0));
    painter.drawEllipse(centre, 1.5, 1.5);
}

} // namespace

QImage ProgramPicture() {
    QImage image(96, 72, QImage::Format_RGB32);
    image.fill(QColor(0, 128, 128));
    QPainter painter(&image);

    // The chain: the upper run from the top of the ring to the top of the small cog, the lower
    // run back under the large cog.
    const QPointF ring(34, 38);
    const QPointF smallCog(78, 22);
    const QPointF largeCog(80, 52);
    painter.setPen(QPen(QColor(128, 128, 128), 3));
    painter.drawLine(ring + QPointF(0, -27), smallCog + QPointF(0, -10));
    painter.drawLine(ring + QPointF(0, 27), largeCog + QPointF(0, 13));
    painter.setPen(QPen(QColor(0, 0, 0), 1, Qt::DotLine));
    painter.drawLine(ring + QPointF(0, -27), smallCog + QPointF(0, -10));
    painter.drawLine(ring + QPointF(0, 27), largeCog + QPointF(0, 13));

    // The chain ring with its five spider arms.
    DrawSprocket(painter, ring, 28, 36, QColor(192, 192, 192), QColor(128, 128, 128));
    painter.setPen(QColor(0, 0, 0));
    painter.setBrush(QColor(0, 128, 128));
    painter.drawEllipse(ring, 19, 19);
    painter.setPen(QPen(QColor(128, 128, 128), 4));
    for (int i = 0; i < 5; ++i) {
        const double angle = -std::numbers::pi / 2 + i * 2 * std::numbers::pi / 5;
        painter.drawLine(ring, ring + QPointF(20 * std::cos(angle), 20 * std::sin(angle)));
    }
    painter.setPen(QColor(0, 0, 0));
    painter.setBrush(QColor(255, 255, 0));
    painter.drawEllipse(ring, 6, 6);
    painter.setBrush(QColor(0, 0, 0));
    painter.drawEllipse(ring, 2, 2);

    DrawSprocket(painter, largeCog, 15, 18, QColor(255, 255, 0), QColor(128, 0, 0));
    DrawSprocket(painter, smallCog, 11, 13, QColor(255, 255, 255), QColor(128, 0, 0));
    painter.end();

    return image.convertToFormat(QImage::Format_Indexed8, kSixteenColours,
                                 Qt::ThresholdDither | Qt::AvoidDither);
}

} // namespace dentelo
