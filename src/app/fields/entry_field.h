#pragma once

#include "fields/field_value.h"

#include <QLineEdit>
#include <string>

namespace dentelo {

// An entry field of a value type, range and mask. It types over the character under its block
// caret, takes only what its mask admits and is shown black on red while its value is refused.
// Its checks run when the focus leaves it (FieldController).
class EntryField : public QLineEdit {
    Q_OBJECT

public:
    explicit EntryField(const FieldFormat& format, QWidget* parent = nullptr);

    const FieldFormat& Format() const { return m_format; }

    // Shows a value the program gives. A value outside the range (from a damaged file) is shown
    // as it is and marked invalid; it stays the field's value until the user changes the text.
    void SetValue(const FieldValue& value);
    // The value the transfer buffer takes: what the text stands for when the field would accept
    // it, else the value last set or accepted.
    FieldValue Value() const;

    // Whether the text differs from what the program last showed or the field last accepted.
    bool Edited() const;
    FieldCheck Check() const;
    // Keeps an accepted value and shows it in the field's own form ("5" becomes "5.0").
    void Accept(const FieldValue& value);

    void MarkInvalid(bool invalid);
    // A read-only field has the button face as background and is never checked.
    void SetReadOnlyField(bool readOnly);

    // The system's decimal separator, which real fields show and take.
    static std::string DecimalSeparator();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool event(QEvent* event) override;

private:
    void Show(const FieldValue& value);
    void ApplyLook();
    void ShowBeginning();
    void TextEdited();
    bool WindowShortcut(const QKeyEvent& event) const;

    FieldFormat m_format;
    FieldValue m_value;
    QString m_shownText;
    bool m_invalid = false;
};

} // namespace dentelo
