#include "block_caret_style.h"

#include <QLineEdit>
#include <QStyleOption>

namespace dentelo {

BlockCaretStyle::BlockCaretStyle(const QLineEdit& edit) : m_edit(edit) {}

int BlockCaretStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                                 const QWidget* widget) const {
    if (metric != PM_TextCursorWidth || m_edit.isReadOnly()) {
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
    const QFontMetrics metrics = option != nullptr ? option->fontMetrics : m_edit.fontMetrics();
    const QString text = m_edit.text();
    const int position = m_edit.cursorPosition();
    const QChar under = position < text.size() ? text.at(position) : QLatin1Char('0');
    return std::max(2, metrics.horizontalAdvance(under));
}

} // namespace dentelo
