#include "app/help/help_context.h"
#include "app/look/fonts.h"
#include "app/look/styles.h"
#include "hint_tracker.h"
#include "main_window_widgets.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace dentelo {

namespace {

QAction* Item(QMenu* menu, const char* name, const QString& caption, const QString& hint,
              int helpContext = 0) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    action->setStatusTip(StatusOfHint(hint));
    if (helpContext != 0) {
        SetHelpContext(action, helpContext);
    }
    return action;
}

QMenu* Menu(QMenuBar* bar, const char* name, const QString& caption) {
    QMenu* menu = bar->addMenu(caption);
    menu->setObjectName(QString::fromLatin1(name));
    menu->setFont(DesktopMenuFont(*menu));
    UseMenuStyle(*menu);
    return menu;
}

} // namespace

void BuildMainMenu(MainWindowWidgets& w) {
    // Menus keep the desktop's own font, not the window's bold one.
    w.menuBar->setFont(DesktopMenuFont(*w.menuBar));

    w.fileMenu = Menu(w.menuBar, "FileMenu", QStringLiteral("&File"));
    w.fileNewAction = Item(w.fileMenu, "FileNewItem", QStringLiteral("&New Design"),
                           QStringLiteral("Create a new design."), 108);
    w.fileOpenAction = Item(w.fileMenu, "FileOpenItem", QStringLiteral("&Open..."),
                            QStringLiteral("Open an existing design file."), 108);
    w.fileSaveAction = Item(w.fileMenu, "FileSaveItem", QStringLiteral("&Save"),
                            QStringLiteral("Save current design to a file."), 108);
    w.fileSaveAsAction = Item(w.fileMenu, "FileSaveAsItem", QStringLiteral("Save &As..."),
                              QStringLiteral("Save current design under a new name."), 108);
    w.fileExportChartAction =
        Item(w.fileMenu, "FileExportChartItem", QStringLiteral("Export &Chart..."),
             QStringLiteral("Write the chart as shown to a PNG image or an SVG drawing."), 108);
    w.fileExportTableAction =
        Item(w.fileMenu, "FileExportTableItem", QStringLiteral("Export &Table..."),
             QStringLiteral("Write the table of gears to a CSV file."), 108);
    w.fileCompareAction =
        Item(w.fileMenu, "FileCompareItem", QStringLiteral("Compare &With..."),
             QStringLiteral("Show the gears of another design file beside this design's."), 108);
    w.fileEndComparisonAction =
        Item(w.fileMenu, "FileEndComparisonItem", QStringLiteral("&End Comparison"),
             QStringLiteral("Show this design's gears alone again."), 108);
    w.fileShowChangesAction =
        Item(w.fileMenu, "FileShowChangesItem", QStringLiteral("Show Percent C&hanges"),
             QStringLiteral("Show the change of each gear's size beside it in a comparison."), 108);
    w.fileShowChangesAction->setCheckable(true);
    w.fileShowChangesAction->setChecked(true);
    w.fileMenu->addSeparator();
    w.filePrintAction = Item(w.fileMenu, "FilePrintItem", QStringLiteral("&Print"),
                             QStringLiteral("Print current design."), 106);
    w.filePrintSetupAction =
        Item(w.fileMenu, "FilePrintSetupItem", QStringLiteral("P&rint Setup..."),
             QStringLiteral("Change printer setup."), 106);
    w.fileMenu->addSeparator();
    for (std::size_t i = 0; i < w.recentFileActions.size(); ++i) {
        QAction* action = w.fileMenu->addAction(QString());
        action->setObjectName(QStringLiteral("RecentFile%1Item").arg(i + 1));
        action->setVisible(false);
        SetHelpContext(action, 108);
        w.recentFileActions[i] = action;
    }
    w.recentFilesSeparator = w.fileMenu->addSeparator();
    w.recentFilesSeparator->setObjectName(QStringLiteral("RecentFilesSeparator"));
    w.recentFilesSeparator->setVisible(false);
    w.fileExitAction =
        Item(w.fileMenu, "FileExitItem", QStringLiteral("E&xit"), QStringLiteral("Exit Dentelo."));
    w.fileExitAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));
    w.fileNewAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    w.fileOpenAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    w.fileSaveAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    w.filePrintAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));

    w.halfStepMenu = Menu(w.menuBar, "HalfStepMenu", QStringLiteral("Half-step"));
    w.halfStepShowAction = Item(w.halfStepMenu, "HalfStepShowItem", QStringLiteral("Show"),
                                QStringLiteral("| Display the Half-step ratios"), 117);

    w.helpMenu = Menu(w.menuBar, "HelpMenu", QStringLiteral("&Help"));
    w.helpContentsAction = Item(w.helpMenu, "Contents1", QStringLiteral("&Contents"), QString());
    w.helpSearchAction =
        Item(w.helpMenu, "SearchforHelpOn1", QStringLiteral("&Search for Help On..."), QString());
    w.helpHowToUseAction =
        Item(w.helpMenu, "HowtoUseHelp1", QStringLiteral("&How to Use Help"), QString());
    w.helpMenu->addSeparator();
    w.helpAboutAction = Item(w.helpMenu, "About1", QStringLiteral("&About..."), QString());

    w.fileSaveAction->setEnabled(false);
    w.fileSaveAsAction->setEnabled(false);
    w.filePrintAction->setEnabled(false);
    w.fileExportChartAction->setEnabled(false);
    w.fileExportTableAction->setEnabled(false);
    w.fileCompareAction->setEnabled(false);
    w.fileEndComparisonAction->setEnabled(false);
    w.fileShowChangesAction->setEnabled(false);
    w.halfStepShowAction->setEnabled(false);
}

} // namespace dentelo
