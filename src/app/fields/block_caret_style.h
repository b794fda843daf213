#pragma once

#include <QProxyStyle>

class QLineEdit;

namespace dentelo {

// Draws a line edit's caret as a block as wide as the character under it; Qt inverts what the
// caret covers, so the character stays readable.
class BlockCaretStyle final : public QProxyStyle {
public:
    explicit BlockCaretStyle(const QLineEdit& edit);

    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override;

private:
    const QLineEdit& m_edit;
};

} // namespace dentelo
