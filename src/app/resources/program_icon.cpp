#include "program_icon.h"

#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <QString>

// Outside any namespace, as Qt's resource macro requires. Calling it also makes the linker keep
// the compiled resource when this library is taken from a static archive.
static void RegisterIconResource() {
    Q_INIT_RESOURCE(dentelo_icons);
}

namespace dentelo {

QIcon ProgramIcon() {
    // One icon for the run: the application and its windows share it, so each picture is
    // decoded once. It is never destroyed, as its pictures must not outlive the application
    // that made them.
    static const QIcon* const icon = [] {
        RegisterIconResource();
        // Each picture is decoded here as a PNG, with Qt told not to guess: handing it the file
        // name, or letting it guess, loads every image format plugin at start-up only to end
        // with the PNG reader it has built in.
        // The sizes are those that title bars, task bars and window switchers draw. A window's
        // icon goes to the display server whole, every size converted, each time a window is
        // shown; pictures of 128 and 256 pixels would be nine tenths of its pixels and most of
        // the wait for the first window. The desktop takes larger pictures from the installed
        // icon theme, by the desktop file's name.
        QIcon pictures;
        for (const int size : {16, 32, 48, 64}) {
            QImageReader reader(QStringLiteral(":/icons/dentelo-%1.png").arg(size), "png");
            reader.setAutoDetectImageFormat(false);
            pictures.addPixmap(QPixmap::fromImage(reader.read()));
        }
        return new QIcon(pictures);
    }();
    return *icon;
}

} // namespace dentelo
