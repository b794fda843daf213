#include "program_icon.h"

#include <QSize>
#include <QString>

// Outside any namespace, as Qt's resource macro requires. Calling it also makes the linker keep
// the compiled resource when this library is taken from a static archive.
static void RegisterIconResource() {
    Q_INIT_RESOURCE(dentelo_icons);
}

namespace dentelo {

QIcon ProgramIcon() {
    static const bool registered = (RegisterIconResource(), true);
    (void)registered;
    QIcon icon;
    for (const int size : {16, 32, 48, 64, 128, 256}) {
        icon.addFile(QStringLiteral(":/icons/dentelo-%1.png").arg(size), QSize(size, size));
    }
    return icon;
}

} // namespace dentelo
