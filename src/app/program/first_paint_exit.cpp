#include "first_paint_exit.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace dentelo {

namespace {

// Watches every widget's paint events, because the first paint of a window reaches its
// children and not necessarily the window itself.
class FirstPaintExit final : public QObject {
public:
    FirstPaintExit(QWidget& window, QObject* parent) : QObject(parent), m_window(window) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !m_seen && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window() == &m_window) {
            m_seen = true;
            // Queued, so that the paint that is going on reaches the screen first.
            QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        }
        return false;
    }

private:
    QWidget& m_window;
    bool m_seen = false;
};

} // namespace

void QuitAfterFirstPaintWhenAsked(QWidget& window) {
    if (qEnvironmentVariable("DENTELO_QUIT_AFTER_FIRST_PAINT") != QLatin1String("1")) {
        return;
    }
    qApp->installEventFilter(new FirstPaintExit(window, qApp));
}

} // namespace dentelo
