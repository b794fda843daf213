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

signals:
    void PostEdit(dentelo::EntryField* field);

private:
    void FocusChanged(QWidget* old, QWidget* now);
    void Refuse(EntryField& field, const QString& text);

    DialogSeam& m_dialogs;
    QVector<QPointer<EntryField>> m_fields;
    bool m_reporting = false;
};

// Whether a focus change reaches another control of the program: not another application
// (nothing has the focus) and not a menu, which leaves the focus where it was.
bool FocusMovesToControl(const QWidget* now);

} // namespace dentelo
