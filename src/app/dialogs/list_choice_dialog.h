#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>
#include <optional>

class QListWidget;

namespace dentelo {

// What a list-choice dialog offers: one line an entry, the first one selected.
struct ListChoiceRequest {
    QString caption;
    QString prompt;
    QStringList items;
};

// A modal box with a list and OK and Cancel: OK, Enter or a double click takes the selected
// line, Cancel, Escape or closing takes none.
class ListChoiceDialog final : public QDialog {
    Q_OBJECT

public:
    ListChoiceDialog(const ListChoiceRequest& request, QWidget* parent = nullptr);

    // The chosen line's index, once the dialog was accepted.
    std::optional<int> Chosen() const;

private:
    QListWidget* m_list = nullptr;
};

// Runs the dialog: the index of the chosen line, or nothing when the user cancels.
std::optional<int> RunListChoice(QWidget* parent, const ListChoiceRequest& request);

} // namespace dentelo
