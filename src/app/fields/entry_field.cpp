#include "entry_field.h"

#include <QAction>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLocale>
#include <QProxyStyle>
#include <QStyleOption>
#include <QValidator>
#include <algorithm>

namespace dentelo {

namespace {

const QColor kInvalidBackground(255, 0, 0);

// Draws a line edit's caret as a block as wide as the character under it; Qt inverts what the
// caret covers, so the character stays readable.
class BlockCaretStyle final : public QProxyStyle {
public:
    explicit BlockCaretStyle(const QLineEdit& edit) : m_edit(edit) {}

    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        if (metric != PM_TextCursorWidth || m_edit.isReadOnly()) {
            return QProxyStyle::pixelMetric(metric, option, widget);
        }
        const QFontMetrics metrics = option != nullptr ? option->fontMetrics : m_edit.fontMetrics();
        const QString text = m_edit.text();
        const int position = m_edit.cursorPosition();
        const QChar under = position < text.size() ? text.at(position) : QLatin1Char('0');
        return std::max(2, metrics.horizontalAdvance(under));
    }

private:
    const QLineEdit& m_edit;
};

// Lets into a field only what its mask admits; a description too long is cut to fit. A longer
// text that the program put there (a value out of range from a file) may still be shortened.
class FieldValidator final : public QValidator {
public:
    FieldValidator(const EntryField& field, QObject* parent) : QValidator(parent), m_field(field) {}

    State validate(QString& input, int& position) const override {
        const FieldFormat& format = m_field.Format();
        const std::string separator = EntryField::DecimalSeparator();
        if (MaskAdmits(format, input.toStdString(), separator)) {
            return Acceptable;
        }
        // A text too long for a description is cut to fit, never refused.
        const qsizetype positions = static_cast<qsizetype>(format.mask.size());
        if (format.type == FieldType::Text && input.size() > positions &&
            MaskAdmits(format, input.left(positions).toStdString(), separator)) {
            input.truncate(positions);
            position = std::min(position, static_cast<int>(positions));
            return Acceptable;
        }
        const QString current = m_field.text();
        if (input.size() < current.size() &&
            !MaskAdmits(m_field.Format(), current.toStdString(), separator)) {
            return Acceptable;
        }
        return Invalid;
    }

private:
    const EntryField& m_field;
};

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
