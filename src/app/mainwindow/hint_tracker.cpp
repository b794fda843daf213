#include "hint_tracker.h"

#include <QApplication>
#include <QEvent>
#include <QMenu>
#include <QMenuBar>
#include <QStatusTipEvent>
#include <QWidget>

namespace dentelo {

QString TooltipOfHint(const QString& hint) {
    const qsizetype bar = hint.indexOf(u'|');
    return bar < 0 ? hint : hint.left(bar);
}

QString StatusOfHint(const QString& hint) {
    const qsizetype bar = hint.indexOf(u'|');
    return bar < 0 ? hint : hint.mid(bar + 1);
}

void SetHint(QWidget& control, const QString& hint, bool showsTooltip) {
    control.setStatusTip(StatusOfHint(hint));
    if (showsTooltip) {
        control.setToolTip(TooltipOfHint(hint));
    }
}

HintTracker::HintTracker(QObject* parent) : QObject(parent) {
    qApp->installEventFilter(this);
}

QString HintTracker::HintUnder(const QWidget* widget) {
    for (; widget != nullptr; widget = widget->isWindow() ? nullptr : widget->parentWidget()) {
        if (!widget->statusTip().isEmpty()) {
            return widget->statusTip();
        }
    }
    return {};
}

void HintTracker::ChangeHint(const QString& hint) {
    if (hint == m_hint) {
        return;
    }
    m_hint = hint;
    emit HintChanged(m_hint);
}

bool HintTracker::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::Enter:
        if (auto* widget = qobject_cast<QWidget*>(watched)) {
            m_underPointer = widget;
            ChangeHint(HintUnder(widget));
        }
        break;
    case QEvent::Leave:
        // Leave comes innermost first, so the pointer is now over the parent, until the
        // parent's own Leave says otherwise.
        if (auto* widget = qobject_cast<QWidget*>(watched);
            widget != nullptr && widget == m_underPointer) {
            m_underPointer = widget->isWindow() ? nullptr : widget->parentWidget();
            ChangeHint(HintUnder(m_underPointer));
        }
        break;
    case QEvent::StatusTip:
        // Menus send the highlighted item's status tip (empty when none is highlighted).
        if (qobject_cast<QMenu*>(watched) != nullptr ||
            qobject_cast<QMenuBar*>(watched) != nullptr) {
            ChangeHint(static_cast<QStatusTipEvent*>(event)->tip());
        }
        return true;
    default:
        break;
    }
    return false;
}

} // namespace dentelo
