#pragma once

#include <QCheckBox>

namespace dentelo {

// A check box that takes a click anywhere in its bounds, not only on the box and the caption,
// so its whole designed place answers the mouse.
class CheckBox final : public QCheckBox {
    Q_OBJECT

public:
    explicit CheckBox(const QString& caption, QWidget* parent = nullptr)
        : QCheckBox(caption, parent) {}

protected:
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

} // namespace dentelo
