#include "radio_group.h"

#include <QButtonGroup>
#include <QFontMetrics>
#include <QRadioButton>

namespace dentelo {

RadioGroup::RadioGroup(const QString& caption, const QStringList& items, int columns,
                       QWidget* parent)
    : QGroupBox(caption, parent), m_group(new QButtonGroup(this)), m_columns(columns) {
    for (int i = 0; i < items.size(); ++i) {
        auto* button = new QRadioButton(items[i], this);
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
    // Columns share the width less a margin of 5 on each side; rows share what the caption
    // leaves of the height, as the platform's radio groups place them.
    const int count = static_cast<int>(m_items.size());
    if (count == 0) {
        return;
    }
    const int perColumn = (count + m_columns - 1) / m_columns;
    const int textHeight = QFontMetrics(font()).height();
    const int columnWidth = (width() - 10) / m_columns;
    const int rowsHeight = height() - textHeight - 5;
    const int rowHeight = rowsHeight / perColumn;
    const int topMargin = textHeight + 1 + (rowsHeight % perColumn) / 2;
    for (int i = 0; i < count; ++i) {
        m_items[i]->setGeometry((i / perColumn) * columnWidth + 8,
                                (i % perColumn) * rowHeight + topMargin, columnWidth, rowHeight);
    }
}

void RadioGroup::resizeEvent(QResizeEvent* event) {
    QGroupBox::resizeEvent(event);
    ArrangeItems();
}

} // namespace dentelo
