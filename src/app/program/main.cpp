#include "app/canvas/painter_canvas.h"
#include "app/dialogs/qt_dialogs.h"
#include "app/mainwindow/main_form.h"
#include "app/settings/kept_settings.h"
#include "design/file_system.h"

#include <QApplication>
#include <QDir>

namespace {

// The current directory with a separator at its end.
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
    QApplication::setApplicationName(QStringLiteral("Dentelo"));
    // Closing the main window ends the program, whatever other windows are open.
    QApplication::setQuitOnLastWindowClosed(false);
    dentelo::InstallFontSubstitutions();

    dentelo::KeptSettings kept;
    dentelo::QtDialogs dialogs;
    dentelo::TMainForm mainForm(StartDirectory(), kept, {dialogs, dentelo::HostFileSystem()});
    QObject::connect(&mainForm, &dentelo::TMainForm::FormClosed, &application, &QApplication::quit,
                     Qt::QueuedConnection);
    mainForm.show();
    return QApplication::exec();
}
