#include "application_setup.h"

#include "app/resources/program_icon.h"
#include "render/painter_canvas.h"

#include <QApplication>

namespace dentelo {

void SetUpApplication() {
    QApplication::setApplicationName(QStringLiteral("Dentelo"));
    // No display name is set: the platform windows would append it to every caption
    // ("Error — Dentelo"), and the captions are the program's own texts, exactly. The name
    // above still serves the desktop and the error boxes take "Dentelo" as their caption.
    QGuiApplication::setDesktopFileName(QStringLiteral("dentelo"));
    QApplication::setWindowIcon(ProgramIcon());
    // Closing the main window ends the program, whatever other windows are open.
    QApplication::setQuitOnLastWindowClosed(false);
    InstallFontSubstitutions();
}

} // namespace dentelo
