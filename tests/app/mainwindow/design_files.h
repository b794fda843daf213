#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

namespace dentelo {

// The whole file, or nothing for a file that cannot be read.
inline QByteArray ReadWholeFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

#ifdef DENTELO_EXAMPLES_DIR
inline QString Example(const char* name) {
    return QStringLiteral(DENTELO_EXAMPLES_DIR "/%1").arg(QLatin1String(name));
}
#endif

} // namespace dentelo
