#include "entry_field.h"

#include "block_caret_style.h"
#include "field_validator.h"

#include <QAction>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLocale>

namespace dentelo {

namespace {

const QColor kInvalidBackground(255, 0, 0);

} // namespace

EntryField::EntryField(const FieldFormat& format, QWidget* parent)
    : QLineEdit(parent), m_format(format) {
    setValidator(new FieldValidator(*this, this));
    auto* caret = new BlockCaretStyle(*this);
    caret->setParent(this);
    setStyle(caret);
    setCursor(Qt::IBeamCursor);
    connect(this, &QLineEdit::textEdited, this, &EntryField::TextEdited);
    Show(FieldValue{});
    ApplyLook();
}

std::string EntryField::DecimalSeparator() {
    return QLocale().decimalPoint().toStdString();
}

void EntryField::SetValue(const FieldValue& value) {
    Show(value);
    MarkInvalid(!isReadOnly() && !FieldValueInRange(m_format, value));
}

FieldValue EntryField::Value() const {
    if (!Edited()) {
        return m_value;
    }
    const FieldCheck check = Check();
    return check.verdict == FieldVerdict::Accepted ? check.value : m_value;
}

bool EntryField::Edited() const {
    return text() != m_shownText;
}

FieldCheck EntryField::Check() const {
    return CheckFieldText(m_format, text().toStdString(), DecimalSeparator());
}

void EntryField::Accept(const FieldValue& value) {
    Show(value);
    MarkInvalid(false);
}

void EntryField::Show(const FieldValue& value) {
    m_value = value;
    m_shownText = QString::fromStdString(FieldValueText(m_format, value, DecimalSeparator()));
    setText(m_shownText);
    if (!hasFocus()) {
        ShowBeginning();
    }
}

void EntryField::ShowBeginning() {
    // A field without the focus shows the start of a text longer than it is wide, as the
    // platform's edit fields do; the caret, which the view follows, goes to the start.
    setCursorPosition(0);
}

void EntryField::MarkInvalid(bool invalid) {
    m_invalid = invalid;
    ApplyLook();
}

void EntryField::SetReadOnlyField(bool readOnly) {
    setReadOnly(readOnly);
    setCursor(readOnly ? Qt::ArrowCursor : Qt::IBeamCursor);
    ApplyLook();
}

void EntryField::ApplyLook() {
    QPalette look = palette();
    const QPalette normal = parentWidget() != nullptr ? parentWidget()->palette() : QPalette();
    QColor background = normal.color(QPalette::Base);
    if (isReadOnly()) {
        background = normal.color(QPalette::Button);
    } else if (m_invalid) {
        background = kInvalidBackground;
    }
    look.setColor(QPalette::Base, background);
    look.setColor(QPalette::Text, Qt::black);
    setPalette(look);
}

void EntryField::TextEdited() {
    // The red goes as soon as the text would be accepted.
    if (m_invalid && Check().verdict == FieldVerdict::Accepted) {
        MarkInvalid(false);
    }
}

void EntryField::keyPressEvent(QKeyEvent* event) {
    const QString typed = event->text();
    const bool character = !typed.isEmpty() && typed.front().isPrint() &&
                           !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (!character || isReadOnly() || hasSelectedText() || cursorPosition() >= text().size()) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    // Overwrite mode: the typed character replaces the one under the caret.
    const int position = cursorPosition();
    const QString before = text();
    setSelection(position, 1);
    QLineEdit::keyPressEvent(event);
    if (text() == before && hasSelectedText()) {
        deselect();
        setCursorPosition(position);
    }
}

void EntryField::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    // A menu opening over the window, or another program's window becoming the active one,
    // leaves the field as it is: it stays the window's focused control, the caret where it was.
    if (event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason) {
        ShowBeginning();
    }
}

bool EntryField::WindowShortcut(const QKeyEvent& event) const {
    const QKeySequence pressed(event.keyCombination());
    const QList<QAction*> actions = window()->findChildren<QAction*>();
    for (const QAction* action : actions) {
        if (action->isEnabled() && action->shortcut() == pressed) {
            return true;
        }
    }
    return false;
}

bool EntryField::event(QEvent* event) {
    // The window's menu shortcuts come before the field's own editing keys (Ctrl+X is Exit,
    // not Cut), as the menu sees them first.
    if (event->type() == QEvent::ShortcutOverride &&
        WindowShortcut(*static_cast<QKeyEvent*>(event))) {
        event->ignore();
        return true;
    }
    return QLineEdit::event(event);
}

} // namespace dentelo
