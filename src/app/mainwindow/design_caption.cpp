#include "design_caption.h"

#include <QDir>

namespace dentelo {

QString MainCaption(const QString& designFileName) {
    if (designFileName.isEmpty()) {
        return QStringLiteral("Dentelo");
    }
    const QString native = QDir::toNativeSeparators(designFileName);
    const QString name = native.mid(native.lastIndexOf(QDir::separator()) + 1);
    return QStringLiteral("Dentelo - (%1)").arg(name);
}

} // namespace dentelo
