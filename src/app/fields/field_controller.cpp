#include "field_controller.h"

#include "app/dialogs/dialog_seam.h"
#include "entry_field.h"

#include <QApplication>
#include <QWidget>

namespace dentelo {

bool FocusMovesToControl(const QWidget* now) {
    return now != nullptr && now->window()->windowType() != Qt::Popup;
}

FieldController::FieldController(DialogSeam& dialogs, QObject* parent)
    : QObject(parent), m_dialogs(dialogs) {
    connect(qApp, &QApplication::focusChanged, this, &FieldController::FocusChanged);
}

void FieldController::AddField(EntryField* field) {
    m_fields.push_back(field);
}

void FieldController::FocusChanged(QWidget* old, QWidget* now) {
    if (m_reporting || !FocusMovesToControl(now)) {
        return;
    }
    EntryField* field = Checked(old);
    if (field == nullptr || !Commit(*field)) {
        return;
    }
    QPointer<EntryField> left(field);
    QMetaObject::invokeMethod(
        this,
        [this, left] {
            if (left) {
                emit PostEdit(left);
            }
        },
        Qt::QueuedConnection);
}

bool FieldController::Commit(EntryField& field) {
    if (!field.Edited()) {
        return true;
    }
    const FieldCheck check = field.Check();
    if (check.verdict != FieldVerdict::Accepted) {
        Refuse(field, QString::fromStdString(FieldVerdictText(check.verdict)));
        return false;
    }
    field.Accept(check.value);
    return true;
}

EntryField* FieldController::FocusedField(const QWidget& window) const {
    return Checked(window.focusWidget());
}

EntryField* FieldController::Checked(QWidget* widget) const {
    auto* field = qobject_cast<EntryField*>(widget);
    if (field == nullptr || !m_fields.contains(field) || field->isReadOnly()) {
        return nullptr;
    }
    return field;
}

void FieldController::Refuse(EntryField& field, const QString& text) {
    m_reporting = true;
    field.MarkInvalid(true);
    field.setFocus(Qt::OtherFocusReason);
    ShowFieldError(m_dialogs, field.window(), text);
    m_reporting = false;
}

} // namespace dentelo
