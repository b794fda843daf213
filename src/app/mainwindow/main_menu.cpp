#include "app/help/help_context.h"
#include "hint_text.h"
#include "main_window_widgets.h"
#include "menu_style.h"

#include <QAction>
#include <QApplication>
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

// The desktop's own menu font, every property of it set so none comes from the bold window.
QFont MenuFont(const QWidget* widget) {
    QFont font = QApplication::font(widget);
    font.setResolveMask(QFont::AllPropertiesResolved);
    return font;
}

QMenu* Menu(QMenuBar* bar, const char* name, const QString& caption) {
    QMenu* menu = bar->addMenu(caption);
    menu->setObjectName(QString::fromLatin1(name));
    menu->setFont(MenuFont(menu));
    auto* style = new MenuStyle;
    style->setParent(menu);
    menu->setStyle(style);
    return menu;
}

} // namespace

void BuildMainMenu(MainFormWidgets& w) {
    // Menus keep the desktop's own font, not the window's bold one.
    w.mainMenu->setFont(MenuFont(w.mainMenu));

    w.fileMenu = Menu(w.mainMenu, "FileMenu", QStringLiteral("&File"));
    w.fileNewItem = Item(w.fileMenu, "FileNewItem", QStringLiteral("&New Design"),
                         QStringLiteral("Create a new design."), 108);
    w.fileOpenItem = Item(w.fileMenu, "FileOpenItem", QStringLiteral("&Open..."),
                          QStringLiteral("Open an existing design file."), 108);
    w.fileSaveItem = Item(w.fileMenu, "FileSaveItem", QStringLiteral("&Save"),
                          QStringLiteral("Save current design to a file."), 108);
    w.fileSaveAsItem = Item(w.fileMenu, "FileSaveAsItem", QStringLiteral("Save &As..."),
                            QStringLiteral("Save current design under a new name."), 108);
    w.fileMenu->addSeparator();
    w.filePrintItem = Item(w.fileMenu, "FilePrintItem", QStringLiteral("&Print"),
                           QStringLiteral("Print current design."), 106);
    w.filePrintSetupItem = Item(w.fileMenu, "FilePrintSetupItem", QStringLiteral("P&rint Setup..."),
                                QStringLiteral("Change printer setup."), 106);
    w.fileMenu->addSeparator();
    w.fileExitItem =
        Item(w.fileMenu, "FileExitItem", QStringLiteral("E&xit"), QStringLiteral("Exit Dentelo."));
    w.fileExitItem->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));

    w.halfStepMenu = Menu(w.mainMenu, "HalfStepMenu", QStringLiteral("Half-step"));
    w.halfStepShowItem = Item(w.halfStepMenu, "HalfStepShowItem", QStringLiteral("Show"),
                              QStringLiteral("| Display the Half-step ratios"), 117);

    w.helpMenu = Menu(w.mainMenu, "HelpMenu", QStringLiteral("&Help"));
    w.contents1 = Item(w.helpMenu, "Contents1", QStringLiteral("&Contents"), QString());
    w.searchforHelpOn1 =
        Item(w.helpMenu, "SearchforHelpOn1", QStringLiteral("&Search for Help On..."), QString());
    w.howtoUseHelp1 =
        Item(w.helpMenu, "HowtoUseHelp1", QStringLiteral("&How to Use Help"), QString());
    w.helpMenu->addSeparator();
    w.about1 = Item(w.helpMenu, "About1", QStringLiteral("&About..."), QString());

    w.fileSaveItem->setEnabled(false);
    w.fileSaveAsItem->setEnabled(false);
    w.filePrintItem->setEnabled(false);
    w.halfStepShowItem->setEnabled(false);
}

} // namespace dentelo
