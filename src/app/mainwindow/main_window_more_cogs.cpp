#include "app/fields/entry_field.h"
#include "main_window.h"

#include <QApplication>
#include <QGroupBox>

namespace dentelo {

namespace {

constexpr int kFreeWheelGroupWidth = 89;

bool HoldsCog(const EntryField* field) {
    return field->text().trimmed().toInt() != 0;
}

} // namespace

bool MainWindow::MoreCogsWanted() const {
    const auto& cogs = m_widgets.cogFields;
    for (std::size_t j = layout::kRecordCogs; j < cogs.size(); ++j) {
        if (HoldsCog(cogs[j])) {
            return true;
        }
    }
    const QWidget* focus = QApplication::focusWidget();
    const bool focusInLastCogs =
        focus != nullptr &&
        (focus == cogs[layout::kRecordCogs - 1] || m_widgets.moreCogsColumn->isAncestorOf(focus));
    return focusInLastCogs && HoldsCog(cogs[layout::kRecordCogs - 1]);
}

void MainWindow::ArrangeMoreCogs() {
    QWidget* column = m_widgets.moreCogsColumn;
    const bool wanted = MoreCogsWanted();
    if (wanted == !column->isHidden()) {
        return;
    }
    column->setVisible(wanted);
    QRect group = m_widgets.freeWheelGroup->geometry();
    group.setWidth(kFreeWheelGroupWidth + (wanted ? kMoreCogsWidth : 0));
    m_widgets.freeWheelGroup->setGeometry(group);
    const QSize minimum = MinimumWindowSize(m_widgets);
    const int change = wanted ? kMoreCogsWidth : -kMoreCogsWidth;
    // Growing, the new minimum comes first so it never holds the window back; shrinking, it
    // comes last for the same reason.
    if (wanted) {
        setMinimumSize(minimum);
    }
    if (!isMaximized() && !isFullScreen()) {
        resize(width() + change, height());
    }
    if (!wanted) {
        setMinimumSize(minimum);
    }
    ArrangeRegions(m_widgets, size());
}

void MainWindow::ConnectMoreCogsTriggers() {
    const auto arrange = [this] {
        QMetaObject::invokeMethod(
            this, [this] { ArrangeMoreCogs(); }, Qt::QueuedConnection);
    };
    for (std::size_t j = layout::kRecordCogs - 1; j < m_widgets.cogFields.size(); ++j) {
        connect(m_widgets.cogFields[j], &QLineEdit::textChanged, this, arrange);
    }
    connect(qApp, &QApplication::focusChanged, this, arrange);
}

} // namespace dentelo
