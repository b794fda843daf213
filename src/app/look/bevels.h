#pragma once

#include <QWidget>

namespace dentelo {

// A panel with up to two one-pixel bevels: an outer one along its edge and an inner one inside
// a border, as the windows' panels are drawn.
class BevelPanel : public QWidget {
    Q_OBJECT

public:
    enum class Bevel { None, Raised, Lowered };

    BevelPanel(Bevel outer, Bevel inner, int borderWidth, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Bevel m_outer;
    Bevel m_inner;
    int m_borderWidth;
};

// The top edge of a bevel frame: a two-pixel line, lowered (dark over light) or raised.
class BevelLine : public QWidget {
    Q_OBJECT

public:
    explicit BevelLine(BevelPanel::Bevel style, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    BevelPanel::Bevel m_style;
};

// Draws a one-pixel frame: dark top and left with light bottom and right for a lowered bevel,
// the other way round for a raised one.
void DrawBevel(QPainter& painter, const QRect& rect, BevelPanel::Bevel bevel,
               const QPalette& palette);

} // namespace dentelo
