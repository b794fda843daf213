#include "chart_surface.h"

#include "render/painter_canvas.h"

#include <QPainter>

namespace dentelo {

ChartSurface::ChartSurface(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ChartSurface::SetPainting(std::function<void(Canvas&)> painting) {
    m_painting = std::move(painting);
}

QColor ChartSurface::Background() const {
    return palette().color(QPalette::Base);
}

void ChartSurface::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QColor background = Background();
    painter.fillRect(rect(), background);
    if (m_painting) {
        PainterCanvas canvas(painter, background);
        m_painting(canvas);
    }
}

} // namespace dentelo
