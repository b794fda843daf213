#include "device_metrics_canvas.h"

#include "painter_canvas.h"

#include <QFontMetrics>
#include <QPaintDevice>
#include <QString>

#include <algorithm>
#include <cmath>

namespace dentelo {

DeviceMetricsCanvas::DeviceMetricsCanvas(QPaintDevice& device) : m_device(device) {}

void DeviceMetricsCanvas::SetFont(const Font& font) {
    QFont qfont(InstalledFamily(QString::fromStdString(font.family)));
    const int dpi = m_device.logicalDpiY();
    qfont.setPixelSize(std::max(1, static_cast<int>(std::lround(font.pointSize * dpi / 72.0))));
    qfont.setBold(font.bold);
    qfont.setItalic(font.italic);
    qfont.setUnderline(font.underline);
    m_font = qfont;
}

int DeviceMetricsCanvas::TextWidth(std::string_view text) {
    const QString qtext = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    return QFontMetrics(m_font, &m_device).horizontalAdvance(qtext);
}

int DeviceMetricsCanvas::TextHeight(std::string_view) {
    return QFontMetrics(m_font, &m_device).height();
}

} // namespace dentelo
