#include "app/dialogs/qt_dialogs.h"
#include "app/help/help_viewer.h"
#include "app/help/help_window.h"
#include "app/mainwindow/main_window.h"
#include "dentelo_program.h"
#include "design/file_system.h"

#include <QApplication>
#include <QDir>

namespace {

// The current directory with the host's separator at its end.
QString StartDirectory() {
    QString directory = QDir::toNativeSeparators(QDir::currentPath());
    if (!directory.endsWith(QDir::separator())) {
        directory += QDir::separator();
    }
    return directory;
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    dentelo::SetUpApplication();

    dentelo::QtDialogs dialogs;
    dentelo::HelpViewer help(dentelo::InstalledHelpFiles());
    dentelo::DenteloProgram program(StartDirectory(), {dialogs, dentelo::HostFileSystem(), help});
    QObject::connect(&program.Window(), &dentelo::MainWindow::Closed, &application,
                     &QApplication::quit, Qt::QueuedConnection);
    program.Show();
    return QApplication::exec();
}
