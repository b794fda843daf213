#include "radio_group.h"

#include <QButtonGroup>
#include <QFontMetrics>
#include <QProxyStyle>
#include <QRadioButton>
#include <algorithm>

namespace dentelo {

namespace {

// The button and the gap before the caption as the platform's radio groups draw them, so the
// captions keep their room in a group of the designed size; the rest is the desktop's style.
class DesignedButtonStyle final : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        switch (metric) {
        case PM_ExclusiveIndicatorWidth:
        case PM_ExclusiveIndicatorHeight:
            return 13;
        case PM_RadioButtonLabelSpacing:
            return 3;
        default:
            return QProxyStyle::pixelMetric(metric, option, widget);
        }
    }
};

} // namespace

RadioGroup::RadioGroup(const QString& caption, const QStringList& items, int columns,
                       QWidget* parent)
    : QGroupBox(caption, parent), m_group(new QButtonGroup(this)),
      m_buttonStyle(new DesignedButtonStyle), m_columns(columns) {
    m_buttonStyle->setParent(this);
    for (int i = 0; i < items.size(); ++i) {
        auto* button = new QRadioButton(items[i], this);
        // The button and the gap before the caption as the platform's radio groups draw them,
        // so the captions keep their room in a group of the designed size.
        button->setStyleSheet(
            QStringLiteral("QRadioButton { spacing: 3px; } "
                           "QRadioButton::indicator { width: 13px; height: 13px; }"));
        m_group->addButton(button, i);
        m_items.push_back(button);
    }
    connect(m_group, &QButtonGroup::idClicked, this, &RadioGroup::ItemClicked);
}

int RadioGroup::ItemIndex() const {
    return m_group->checkedId();
}

void RadioGroup::SetItemIndex(int index) {
    if (index >= 0 && index < m_items.size()) {
        m_items[index]->setChecked(true);
        return;
    }
    m_group->setExclusive(false);
    for (QRadioButton* button : m_items) {
        button->setChecked(false);
    }
    m_group->setExclusive(true);
}

void RadioGroup::ArrangeItems() {
    // The columns stand between margins of 8 on the left and on the right; each is as wide as
    // its widest caption needs, and what the group leaves over goes evenly between them, so the
    // last caption ends as far from the right edge as the first button starts from the left.
    // Rows share what the caption leaves of the height, as the platform's radio groups place
    // them.
    const int count = static_cast<int>(m_items.size());
    if (count == 0) {
        return;
    }
    constexpr int kMargin = 8;
    const int perColumn = (count + m_columns - 1) / m_columns;
    const int columns = (count + perColumn - 1) / perColumn;
    QVector<int> needed(columns, 0);
    for (int i = 0; i < count; ++i) {
        m_items[i]->ensurePolished();
        needed[i / perColumn] = std::max(needed[i / perColumn], m_items[i]->sizeHint().width());
    }
    int spare = width() - 2 * kMargin;
    for (const int columnWidth : needed) {
        spare -= columnWidth;
    }
    const int gap = columns > 1 ? std::max(0, spare) / (columns - 1) : 0;
    QVector<int> left(columns, kMargin);
    for (int k = 1; k < columns; ++k) {
        left[k] = left[k - 1] + needed[k - 1] + gap;
    }
    const int textHeight = QFontMetrics(font()).height();
    const int rowsHeight = height() - textHeight - 5;
    const int rowHeight = rowsHeight / perColumn;
    const int topMargin = textHeight + 1 + (rowsHeight % perColumn) / 2;
    for (int i = 0; i < count; ++i) {
        const int column = i / perColumn;
        const int right = column + 1 < columns ? left[column + 1] : width() - kMargin;
        m_items[i]->setGeometry(left[column], (i % perColumn) * rowHeight + topMargin,
                                std::max(needed[column], right - left[column]), rowHeight);
    }
}

void RadioGroup::resizeEvent(QResizeEvent* event) {
    QGroupBox::resizeEvent(event);
    ArrangeItems();
}

} // namespace dentelo
