#pragma once

#include "bevel_panel.h"

#include <QWidget>

namespace dentelo {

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

} // namespace dentelo
