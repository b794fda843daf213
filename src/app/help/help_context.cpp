#include "help_context.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QWidget>

#include <algorithm>
#include <exception>

namespace dentelo {

void SetHelpContext(QObject* object, int topic) {
    object->setProperty(kHelpContextProperty, topic);
}

int HelpContextOf(const QWidget* widget) {
    for (const QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
        const int topic = w->property(kHelpContextProperty).toInt();
        if (topic > 0) {
            return topic;
        }
        if (w->isWindow()) {
            break;
        }
    }
    return 0;
}

int HelpContextOf(const QAction* action) {
    return action == nullptr ? 0 : std::max(0, action->property(kHelpContextProperty).toInt());
}

F1HelpFilter::F1HelpFilter(QWidget* window, std::function<void(int topic)> request,
                           std::function<void(const QString& errorText)> reportError)
    : QObject(window), m_window(window), m_request(std::move(request)),
      m_reportError(std::move(reportError)) {
    qApp->installEventFilter(this);
}

bool F1HelpFilter::BelongsToWindow(const QWidget* widget) const {
    for (const QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
        if (w == m_window) {
            return true;
        }
        // A menu belongs to the window it was opened from; any other window is foreign.
        if (w->isWindow() && qobject_cast<const QMenu*>(w) == nullptr) {
            return false;
        }
    }
    return false;
}

bool F1HelpFilter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) {
        return false;
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_F1 ||
        (key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) != 0) {
        return false;
    }
    const auto* widget = static_cast<QWidget*>(watched);
    if (m_window == nullptr || !BelongsToWindow(widget)) {
        return false;
    }
    if (!key->isAutoRepeat()) {
        const auto* menu = qobject_cast<const QMenu*>(widget);
        const int topic =
            menu != nullptr ? HelpContextOf(menu->activeAction()) : HelpContextOf(widget);
        if (topic > 0 && m_request) {
            // An exception must not leave an event filter: Qt would end the program.
            try {
                m_request(topic);
            } catch (const std::exception& error) {
                if (m_reportError) {
                    m_reportError(QString::fromUtf8(error.what()));
                }
            }
        }
    }
    return true;
}

} // namespace dentelo
