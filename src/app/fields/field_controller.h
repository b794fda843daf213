#pragma once

#include <QObject>
#include <QPointer>
#include <QVector>

class QWidget;

namespace dentelo {

class DialogSeam;
class EntryField;

// Checks an entry field when the user moves the focus from it to another control of the
// program. A refused value takes the focus back and is reported in a box; an accepted one
// raises PostEdit once the focus has moved.
class FieldController final : public QObject {
    Q_OBJECT

public:
    FieldController(DialogSeam& dialogs, QObject* parent = nullptr);

    void AddField(EntryField* field);

    // The check the focus leaving a field runs: an edited text the field accepts is kept in the
    // field's own form; one it refuses is reported in a box while the field keeps the focus.
    // False when the text was refused.
    bool Commit(EntryField& field);
    // The field of this controller that has the focus within `window`, if it may be edited.
    EntryField* FocusedField(const QWidget& window) const;

signals:
    void PostEdit(dentelo::EntryField* field);

private:
    void FocusChanged(QWidget* old, QWidget* now);
    void Refuse(EntryField& field, const QString& text);
    // The widget as one of this controller's fields that are checked, else null.
    EntryField* Checked(QWidget* widget) const;

    DialogSeam& m_dialogs;
    QVector<QPointer<EntryField>> m_fields;
    bool m_reporting = false;
};

// Whether a focus change reaches another control of the program: not another application
// (nothing has the focus) and not a menu, which leaves the focus where it was.
bool FocusMovesToControl(const QWidget* now);

} // namespace dentelo
