// The yardstick for Dentelo's start-up: a Qt Widgets program that shows one empty window of
// the main window's designed outer size and ends as soon as that window has been painted once.
// With --text the window shows one line of text in the desktop's font, which tells how much of
// a start-up is the cost of any text: Qt's font database, the font files and the shaping.
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QTimer>
#include <QWidget>
#include <cstring>

namespace {

class EmptyWindow final : public QWidget {
protected:
    bool event(QEvent* event) override {
        const bool handled = QWidget::event(event);
        if (event->type() == QEvent::Paint && !m_painted) {
            m_painted = true;
            // Queued, so that the paint that is going on reaches the screen first.
            QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        }
        return handled;
    }

private:
    bool m_painted = false;
};

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    EmptyWindow window;
    window.setWindowTitle(QStringLiteral("Minimal"));
    window.resize(600, 439);
    if (argc > 1 && std::strcmp(argv[1], "--text") == 0) {
        auto* line = new QLabel(QStringLiteral("Gear Sizes (in)"), &window);
        line->move(8, 8);
    }
    window.show();
    return QApplication::exec();
}
