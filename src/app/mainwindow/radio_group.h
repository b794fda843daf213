#pragma once

#include <QGroupBox>
#include <QStringList>
#include <QVector>

class QButtonGroup;
class QRadioButton;
class QStyle;

namespace dentelo {

// A group box of radio buttons in columns, with an item index: -1 when no item is selected.
class RadioGroup final : public QGroupBox {
    Q_OBJECT

public:
    RadioGroup(const QString& caption, const QStringList& items, int columns,
               QWidget* parent = nullptr);

    int ItemIndex() const;
    // Any index outside the items clears the selection.
    void SetItemIndex(int index);
    QRadioButton* Item(int index) const { return m_items.value(index); }

    // Places the buttons in their columns for the group's size.
    void ArrangeItems();

signals:
    // The user chose an item, by mouse or keyboard.
    void ItemClicked(int index);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QButtonGroup* m_group;
    QStyle* m_buttonStyle;
    QVector<QRadioButton*> m_items;
    int m_columns;
};

} // namespace dentelo
