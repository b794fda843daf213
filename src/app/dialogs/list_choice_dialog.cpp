#include "list_choice_dialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace dentelo {

ListChoiceDialog::ListChoiceDialog(const ListChoiceRequest& request, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("ListChoiceDialog"));
    setWindowTitle(request.caption);
    auto* layout = new QVBoxLayout(this);
    auto* prompt = new QLabel(request.prompt, this);
    prompt->setObjectName(QStringLiteral("ChoicePrompt"));
    layout->addWidget(prompt);
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("ChoiceList"));
    m_list->addItems(request.items);
    m_list->setCurrentRow(request.items.isEmpty() ? -1 : 0);
    m_list->setMinimumWidth(m_list->sizeHintForColumn(0) + 40);
    m_list->setMinimumHeight(240);
    prompt->setBuddy(m_list);
    layout->addWidget(m_list);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("OKBtn"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("CancelBtn"));
    buttons->button(QDialogButtonBox::Ok)->setEnabled(!request.items.isEmpty());
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_list, &QListWidget::itemActivated, this, &QDialog::accept);
    m_list->setFocus();
}

std::optional<int> ListChoiceDialog::Chosen() const {
    if (result() != QDialog::Accepted || m_list->currentRow() < 0) {
        return std::nullopt;
    }
    return m_list->currentRow();
}

std::optional<int> RunListChoice(QWidget* parent, const ListChoiceRequest& request) {
    ListChoiceDialog dialog(request, parent);
    dialog.exec();
    return dialog.Chosen();
}

} // namespace dentelo
