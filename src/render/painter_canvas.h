#pragma once

#include "chart/canvas.h"

#include <QColor>
#include <QFont>

class QPainter;

namespace dentelo {

// Draws through a QPainter in the device units of whatever it paints on: a widget in pixels,
// a printer or a PDF in dots. Nothing is scaled.
class PainterCanvas final : public Canvas {
public:
    PainterCanvas(QPainter& painter, const QColor& background);

    void SetFont(const Font& font) override;
    int TextWidth(std::string_view text) override;
    int TextHeight(std::string_view text) override;
    void DrawText(int x, int y, std::string_view text) override;
    void DrawRectangle(int left, int top, int right, int bottom) override;

private:
    QPainter& m_painter;
    QColor m_background;
    QFont m_font;
};

// A colour of the drawing interface as Qt's.
QColor QtColour(const Color& colour);

// Maps the font families the windows, the chart and the sheet name to fonts a Linux desktop
// has.
void InstallFontSubstitutions();

} // namespace dentelo
